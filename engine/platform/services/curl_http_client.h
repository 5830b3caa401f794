#pragma once
// HTTP GET through libcurl: http and https only (redirects too), at most
// three redirects, within the request's connect and total time limits.
#include "platform/services/device_services.h"

namespace engine {

class CurlHttpClient : public HttpClient {
 public:
  HttpResponse get(const HttpRequest& request) override;
};

}  // namespace engine
