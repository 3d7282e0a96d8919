#include "engine/reflection/json_parse.h"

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

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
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
        open_.pop_back();
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(done.members.size());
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
        return false;
    }

private:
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
            at.members.emplace_back(std::move(at.key), std::move(value));
        } else {
            at.array.push_back(std::move(value));
        }
        return true;
    }

    Json& root_;
    std::vector<Open> open_;
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    Json parsed;
    Builder builder(parsed);
    if (!Json::sax_parse(text, &builder)) {
        error = builder.error.empty() ? "not valid JSON" : builder.error;
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace Engine
