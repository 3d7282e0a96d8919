/*
 * Parses JSON text into an ordered Json value by two routes. ParseJson first runs FastReader, a
 * recursive descent over the text that can refuse but gives no reason. When it refuses, the
 * library's SAX parser reads the same text from the start and drives Builder, which puts the value
 * together and keeps the error message. FastReader may refuse a valid document, at the cost of a
 * second pass, but must not accept one that the library would reject or read differently, since
 * nothing checks its result afterwards.
 */
#include "engine/reflection/json_parse.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

namespace {

/// Gathers an object's members in a list that moves them when it grows,
/// and makes the ordered object from it in one go at the closing brace.
class Builder final : public nlohmann::json_sax<Json> {
public:
    explicit Builder(Json& root) : root_(root) {}
    std::string error;

    // The value callbacks hand their value to Put, whose true tells the parser to go on.
    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    // JSON text has no binary values; the override is here because the SAX interface declares it
    // pure virtual.
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    // The size goes unused: a parser of text cannot know the member count before the closing
    // brace.
    bool start_object(std::size_t) override {
        open_.push_back(Open{.object = true});
        return true;
    }
    bool key(string_t& key) override {
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() override {
        Open done = std::move(open_.back());
        // Popped before Put, so that the finished object lands in its parent, or becomes the root
        // when no container is left open.
        open_.pop_back();
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        // An ordered_json object is a vector of pairs with const keys. Such a vector copies its
        // elements when it grows, whole subtrees included, so the room is made beforehand.
        members.reserve(done.members.size());
        // operator[] finds a key that is already there, so {"a":1,"b":2,"a":3} gives a = 3, then b
        // = 2, the same result as in FastReader.
        for (auto& [key, value] : done.members) members[std::move(key)] = std::move(value);
        return Put(std::move(object));
    }
    bool start_array(std::size_t) override {
        open_.push_back(Open{.object = false, .array = Json::array()});
        return true;
    }
    bool end_array() override {
        Json array = std::move(open_.back().array);
        open_.pop_back();
        return Put(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        // False stops the parse, and ParseJson then picks up the message from error.
        return false;
    }

private:
    // A container whose end has not been read. Depending on object, either members or array fills
    // up. Each level has its own key, so a nested object does not overwrite the key its parent is
    // waiting to use.
    struct Open {
        bool object = false;
        std::string key;  // of the member whose value comes next
        std::vector<std::pair<std::string, Json>> members;
        Json array;
    };

    bool Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& at = open_.back(); at.object) {
            // The key is moved out here; the parser calls key() again before the next member's
            // value.
            at.members.emplace_back(std::move(at.key), std::move(value));
        } else {
            at.array.push_back(std::move(value));
        }
        return true;
    }

    Json& root_;
    std::vector<Open> open_;
};

/// Reads well-formed JSON straight into the value, taking each text in one
/// go and gathering members and items on shared stacks, so that an object
/// or a list is allocated once, at its exact size. It gives up on anything
/// it does not take for certain (a malformed document, a number out of
/// range, a byte order mark, very deep nesting) and the library's parser
/// then reads the document again, with its own judgement and messages.
class FastReader {
public:
    // Keeps pointers into the text, which must outlive the reader.
    explicit FastReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // False can come after out was set: in "1 2" the first value reads well and the leftover 2
    // fails the end test. The caller must then discard out.
    bool Read(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    // Bounds the recursion through Value, Object and Array, and with it the call stack. 256
    // containers inside one another still pass; one more sends the document to the library's
    // parser, which does not recurse.
    static constexpr int kMaxDepth = 256;

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Literal(std::string_view word) {
        // The length is compared first so that the view does not reach past the end of the text.
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    // Expects p_ on the first character of the value, with spaces already skipped. Characters that
    // start no value fall to Number, which refuses them; that is how "[1,]" fails, at the bracket
    // after the comma.
    bool Value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': return Literal("true") && (out = true, true);
            case 'f': return Literal("false") && (out = false, true);
            case 'n': return Literal("null") && (out = nullptr, true);
            default: return Number(out);
        }
    }

    bool Object(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;  // {
        // Members of all open objects share members_, and each object owns the part from first on.
        // In {"a":1,"b":{"c":2}} the inner object starts at 1, above "a", takes "c" from there and
        // cuts the stack back to 1 before "b" is pushed. An index is kept because a nested object
        // may make the vector move its storage.
        const size_t first = members_.size();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
        } else {
            for (;;) {
                SkipSpace();
                if (p_ == end_ || *p_ != '"') return false;
                std::string key;
                if (!String(key)) return false;
                SkipSpace();
                if (p_ == end_ || *p_ != ':') return false;
                ++p_;
                SkipSpace();
                Json value;
                if (!Value(value, depth)) return false;
                // Pushed only after the value is complete; pushed earlier, the member would lie in
                // the middle of what nested objects add and remove.
                members_.emplace_back(std::move(key), std::move(value));
                SkipSpace();
                if (p_ == end_) return false;
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ != '}') return false;
                ++p_;
                break;
            }
        }
        out = Json::object();
        auto& object = out.get_ref<Json::object_t&>();
        // Counts repeated keys too, so it is enough for the loop below to add members without a
        // reallocation.
        object.reserve(members_.size() - first);
        for (size_t i = first; i < members_.size(); ++i) {
            auto& [key, value] = members_[i];
            // A key given twice keeps its first place and its last value.
            bool repeated = false;
            for (auto& m : object)
                if (m.first == key) {
                    m.second = std::move(value);
                    repeated = true;
                    break;
                }
            // emplace_back belongs to the vector beneath the ordered map and does not look for an
            // equal key, so the search above has to.
            if (!repeated) object.emplace_back(std::move(key), std::move(value));
        }
        // Drops the moved-out entries and leaves the stack as the enclosing object had it. The
        // capacity stays for the next object. A failed read skips this, which does no harm because
        // the whole read ends with it.
        members_.resize(first);
        return true;
    }

    bool Array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;  // [
        // Works like first in Object, on the stack of list items: in [1,[2,3]] the inner list
        // starts at 1 and leaves one item behind when done.
        const size_t first = items_.size();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
        } else {
            for (;;) {
                SkipSpace();
                Json value;
                if (!Value(value, depth)) return false;
                items_.push_back(std::move(value));
                SkipSpace();
                if (p_ == end_) return false;
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ != ']') return false;
                ++p_;
                break;
            }
        }
        out = Json::array();
        auto& array = out.get_ref<Json::array_t&>();
        array.reserve(items_.size() - first);
        for (size_t i = first; i < items_.size(); ++i) array.push_back(std::move(items_[i]));
        items_.resize(first);
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Moves p_ only when all four digits are good. "00e9" builds up as 0, 0, 14, then 14 * 16 + 9
    // = 233.
    bool Hex4(uint32_t& code) {
        if (end_ - p_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(p_[i]);
            if (h < 0) return false;
            code = code * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return true;
    }
    // Packs the code into one to four bytes, six bits in each byte after the first: 0xE9 gives C3
    // A9. The code must not be half of a surrogate pair; String joins or refuses those before
    // calling.
    static void PutUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    /// One well-formed UTF-8 sequence at p_ (no overlong forms, surrogates
    /// or code points past U+10FFFF), as the library accepts.
    bool Utf8() {
        const auto b = [&](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        // Tests the distance to the end before it reads the byte, so a sequence cut off by the end
        // of the text fails. The default range is that of an ordinary continuation byte.
        const auto tail = [&](ptrdiff_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
            return i < end_ - p_ && b(i) >= lo && b(i) <= hi;
        };
        // The first byte sets the length and, for some, a narrower second byte. C0 and C1 could
        // only start overlong forms and match no branch. E0 needs A0 or more and F0 needs 90 or
        // more, against overlong forms; ED stops at 9F, before the surrogates, and F4 at 8F, at
        // U+10FFFF. The caller must ensure that p_ is not at the end.
        const unsigned c = b(0);
        int n = 0;
        if (c >= 0xC2 && c <= 0xDF)
            n = tail(1) ? 2 : 0;
        else if (c == 0xE0)
            n = tail(1, 0xA0) && tail(2) ? 3 : 0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            n = tail(1) && tail(2) ? 3 : 0;
        else if (c == 0xED)
            n = tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
        else if (c == 0xF0)
            n = tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
        else if (c >= 0xF1 && c <= 0xF3)
            n = tail(1) && tail(2) && tail(3) ? 4 : 0;
        else if (c == 0xF4)
            n = tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
        // On a bad sequence n is 0, so p_ stays where it was.
        p_ += n;
        return n > 0;
    }

    // Expects p_ on the opening quote and leaves it just past the closing one. Text that ends
    // before a closing quote gives false.
    bool String(std::string& out) {
        ++p_;  // the opening quote
        const char* run = p_;
        // Most texts have no escape and no byte past ASCII: taken whole.
        while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
               static_cast<unsigned char>(*p_) < 0x80)
            ++p_;
        // In the common case p_ now stands on the closing quote and the loop returns at its first
        // step; otherwise it carries on from here, one character or sequence at a time.
        out.assign(run, p_);
        while (p_ != end_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON wants control characters escaped, so a raw line break or tab inside a text is
            // refused.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const char* at = p_;
                if (!Utf8()) return false;
                out.append(at, p_);
                continue;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                ++p_;
                continue;
            }
            if (++p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t code = 0;
                    if (!Hex4(code)) return false;
                    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low half alone
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        uint32_t low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    PutUtf8(out, code);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    // Walks the number by JSON's grammar before converting, because from_chars is laxer: it would
    // take "01", "1." or "inf". It then gets just the checked span, and what follows the number is
    // left to the caller.
    bool Number(Json& out) {
        const char* start = p_;
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        const auto digits = [&] {
            const char* from = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ - from;
        };
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
        if (*p_ == '0') {
            ++p_;
            if (p_ != end_ && *p_ >= '0' && *p_ <= '9') return false;  // no leading zeros
        } else {
            digits();
        }
        bool integral = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            integral = false;
            if (digits() == 0) return false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            integral = false;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (digits() == 0) return false;
        }
        if (integral) {
            // The sign picks the stored type, as in the library: 5 is kept unsigned and -5 signed.
            // Code that tests is_number_unsigned, such as ReadContext::Resolve for slots, depends
            // on this.
            if (negative) {
                int64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec != std::errc() || r.ptr != p_) return false;
                out = v;
            } else {
                uint64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                // A whole number too large for 64 bits, such as 18446744073709551616, is refused
                // here, and the library then reads it as a double.
                if (r.ec != std::errc() || r.ptr != p_) return false;
                out = v;
            }
            return true;
        }
        double v = 0;
        auto r = std::from_chars(start, p_, v);
        if (r.ec != std::errc() || r.ptr != p_) return false;  // out of range: the library judges
        out = v;
        return true;
    }

    const char* p_;
    const char* end_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

}  // namespace

// Sets out only on success and error only on failure, so a failed parse leaves the caller's value
// as it was and a good one does not clear an old message.
bool ParseJson(std::string_view text, Json& out, std::string& error) {
    Json parsed;
    if (FastReader(text).Read(parsed)) {
        out = std::move(parsed);
        return true;
    }
    // Starts again from null, since the fast read may have left a value behind.
    parsed = Json();
    Builder builder(parsed);
    // The library reads to the end of the text by default, so content after the value is an error
    // on this route as well.
    if (!Json::sax_parse(text, &builder)) {
        error = builder.error.empty() ? "not valid JSON" : builder.error;
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace Engine
