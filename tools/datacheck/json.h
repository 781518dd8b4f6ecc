/*
 * Builds the text of one JSON object by appending to a single string. Each Add goes through Key,
 * which writes the separating comma, the quoted key and a colon, then appends its value and
 * returns the object so that calls can be chained. ToString puts the braces around what has
 * gathered so far and changes nothing. Keys aren't compared, so one added twice appears twice.
 */
#pragma once

// One JSON object on one line, keys in the order they are added.

#include <cstdint>
#include <cstdio>
#include <string>

class JsonObject {
  public:
    JsonObject& Add(const std::string& key, const std::string& value) {
        Key(key);
        body_ += Quote(value);
        return *this;
    }
    // Without this overload a string literal would pick the bool one, since pointer to bool is a
    // built-in conversion and wins over building a std::string.
    JsonObject& Add(const std::string& key, const char* value) {
        return Add(key, std::string(value));
    }
    JsonObject& Add(const std::string& key, bool value) {
        Key(key);
        body_ += value ? "true" : "false";
        return *this;
    }
    JsonObject& Add(const std::string& key, int64_t value) {
        Key(key);
        body_ += std::to_string(value);
        return *this;
    }
    // A plain int would otherwise be ambiguous between the bool, int64_t and double overloads.
    JsonObject& Add(const std::string& key, int value) { return Add(key, int64_t{value}); }
    JsonObject& Add(const std::string& key, double value) {
        Key(key);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", value);
        body_ += buffer;
        return *this;
    }
    // A value that is already JSON (a nested object or array).
    JsonObject& AddRaw(const std::string& key, const std::string& json) {
        Key(key);
        // Goes in unquoted and unchecked, so it must be one complete JSON value.
        body_ += json;
        return *this;
    }
    std::string ToString() const { return "{" + body_ + "}"; }

    static std::string Quote(const std::string& s) {
        std::string out = "\"";
        // Unsigned, so that UTF-8 bytes from 0x80 up pass through unchanged instead of counting as
        // negative and being escaped as control characters.
        for (unsigned char c : s) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        char buffer[8];
                        std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                        out += buffer;
                    } else {
                        out += static_cast<char>(c);
                    }
            }
        }
        return out + "\"";
    }

  private:
    void Key(const std::string& key) {
        if (!body_.empty()) body_ += ",";
        body_ += Quote(key) + ":";
    }
    std::string body_;
};
