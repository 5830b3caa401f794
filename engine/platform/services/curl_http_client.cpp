#include "platform/services/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

namespace {
struct Capped {
  std::string* body;
  size_t max;
};
size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* c = static_cast<Capped*>(user);
  size_t n = size * count;
  size_t room = c->max - std::min(c->max, c->body->size());
  c->body->append(data, std::min(n, room));
  // Returning less than given stops the transfer once the cap is reached.
  return n <= room ? n : 0;
}
// How often an abandoned request is noticed, at the latest.
constexpr int kAbandonCheckMs = 10;

// The transfer, looking between waits of at most kAbandonCheckMs whether
// the request is abandoned; curl's own time limits hold as with a blocking
// perform.
CURLcode perform(CURL* curl, const HttpRequest& request) {
  if (!request.abandoned) return curl_easy_perform(curl);
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi, curl);
  CURLcode code = CURLE_ABORTED_BY_CALLBACK;
  int running = 1;
  while (running > 0 && !request.abandoned()) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (running > 0) curl_multi_poll(multi, nullptr, 0, kAbandonCheckMs, nullptr);
  }
  int queued = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &queued))
    if (m->msg == CURLMSG_DONE && m->easy_handle == curl) code = m->data.result;
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  return code;
}

}  // namespace

HttpResponse CurlHttpClient::get(const HttpRequest& request) {
  HttpResponse r;
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  CURL* curl = initialised ? curl_easy_init() : nullptr;
  if (!curl) {
    r.error = "curl unavailable";
    return r;
  }
  Capped capped{&r.body, request.maxBytes};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
  // Without this the resolver thread is joined at clean-up and a silent DNS
  // server holds the caller far past the time limits.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &capped);
  CURLcode code = perform(curl, request);
  bool capReached = code == CURLE_WRITE_ERROR && r.body.size() >= request.maxBytes;
  if (code == CURLE_OK || capReached) {
    r.reached = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  } else {
    r.error = curl_easy_strerror(code);
  }
  curl_easy_cleanup(curl);
  return r;
}

}  // namespace engine
