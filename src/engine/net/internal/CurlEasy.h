#pragma once

#include <curl/curl.h>

#include <chrono>
#include <string>

namespace Engine {

/// A libcurl easy handle, cleaned up with its owner, and what every exchange sets on it. Private to this library.
struct CurlEasy {
    CURL* easy = curl_easy_init();

    CurlEasy() = default;
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;
    ~CurlEasy() { curl_easy_cleanup(easy); }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }

    /// Where to, over which protocols only, within which times; without signals, which the network thread cannot take.
    void Address(const std::string& url, const char* protocols, std::chrono::milliseconds connect,
                 std::chrono::milliseconds overall) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, protocols);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, long(connect.count()));
        Set(CURLOPT_TIMEOUT_MS, long(overall.count()));
    }
};

} // namespace Engine
