#include "ui/facebook.h"

#include "state/settings.h"
#include "ui/openurl.h"

namespace zubly {

void Facebook::Facebookopen() { openWebPage(game(), settings::kSocialPage); }

}  // namespace zubly
