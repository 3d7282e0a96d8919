#pragma once
// Reading a large JSON document, such as a world's scene, quickly.

#include <string>
#include <string_view>

#include "engine/reflection/json.h"

namespace Engine {

/// Parses a whole document into `out`, as Json::parse does, but builds each
/// object once all its members are read. The library's own parser adds
/// members one at a time to an ordered object, and each time its storage
/// grows it copies every member read so far, whole subtrees included: on a
/// world's scene that is most of the load. Well-formed text is read by a
/// reader of our own that allocates each object, list and long text once;
/// anything else goes through the library's lexer. A key given twice keeps
/// its first place and its last value. On malformed text, returns false with
/// the library's message and leaves `out` as it was.
bool ParseJson(std::string_view text, Json& out, std::string& error);

}  // namespace Engine
