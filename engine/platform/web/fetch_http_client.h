#pragma once
// HTTP GET through the browser (XMLHttpRequest), for a page without libcurl.
// The browser's rules apply: an address of another origin answers only with
// CORS headers, an http address from an https page is blocked, so a probe
// address is best on the page's own host (a relative address is taken
// relative to the page). The request blocks the calling thread, as
// HttpClient promises: on the web that is the main thread, between frames,
// so the time limits are the browser's own.
#include "platform/services/device_services.h"

namespace engine {

class FetchHttpClient : public HttpClient {
 public:
  HttpResponse get(const HttpRequest& request) override;
};

}  // namespace engine
