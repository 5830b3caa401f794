#include "platform/web/fetch_http_client.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {

// Fills status (0 when not reached) and returns the body's start (at most
// maxBytes characters), or the reason it was not reached; the caller frees
// it. Never from the cache: the answer is whether the host answers now.
EM_JS(char*, zublyHttpGet, (const char* url, int maxBytes, int* status), {
  var text = "";
  try {
    var xhr = new XMLHttpRequest();
    xhr.open("GET", UTF8ToString(url), false);
    xhr.setRequestHeader("Cache-Control", "no-cache");
    xhr.send(null);
    HEAP32[status >> 2] = xhr.status;
    text = xhr.status ? (xhr.responseText || "").substring(0, maxBytes) : "no response";
  } catch (e) {
    HEAP32[status >> 2] = 0;
    text = String(e && e.message ? e.message : e);
  }
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

HttpResponse FetchHttpClient::get(const HttpRequest& request) {
  HttpResponse r;
  int status = 0;
  char* text = zublyHttpGet(request.url.c_str(), static_cast<int>(request.maxBytes), &status);
  if (status > 0) {
    r.reached = true;
    r.status = status;
    r.body = text;
    if (r.body.size() > request.maxBytes) r.body.resize(request.maxBytes);
  } else {
    r.error = text;
  }
  std::free(text);
  return r;
}

}  // namespace engine
