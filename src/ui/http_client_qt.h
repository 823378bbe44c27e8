// The HTTP/1.1 GET client behind the HTTP service: it frames the answer itself, so a body counts as whole
// only when its length, its last chunk or (with neither) the end of the connection says so.
#pragma once

#include <string>

#include "ui/http_response_reader.h"
#include "ui/services.h"

namespace ui {

// Redirects followed in one fetch, all within the first address's server.
constexpr int HttpRedirectLimit = 5;

// Fetches url (http, or https when TLS is available) with GET, following redirects within the same
// scheme, host and port only; the whole fetch ends after timeoutMilliseconds. The user's input waits
// meanwhile. Ok only for status 200 and a body that ended cleanly.
HttpResponse HttpGet(const std::string& url, int timeoutMilliseconds);

} // namespace ui
