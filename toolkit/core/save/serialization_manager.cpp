/*
 * Turns described objects into JSON text or CBOR bytes and back, and decides where and when they
 * reach the disk. Waiting saves of both formats pass through Write, which settles the file name,
 * makes the folder and writes; a background save builds its text at once and queues it. Loads
 * first wait for the pending write of their file, then parse without exceptions and meet in
 * Overwrite, which puts the object back if the data does not fit. Without a current run there is
 * no queue, and files are written directly.
 */
#include "toolkit/core/save/serialization_manager.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"

namespace BriskTools::Core::Save::SerializationManager {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxIncrementCandidates = 1000;

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Null outside a run: callers then have nothing queued to wait for and write the file themselves.
Engine::FileWriter* Writer() {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    return rt ? &rt->Writer() : nullptr;
}

void LoadFailed(const std::string& path) {
    Engine::Log::Error("[Save] Error, fail to load file at {}", path);
}

bool Overwrite(const Engine::TypeInfo& type, void* object, Engine::Json& json, const std::string& filePath,
               const std::vector<std::string_view>& ignoredKeys) {
    // Parsing alone is not enough: a file holding [1] is valid JSON but has no named fields to
    // apply.
    if (!json.is_object()) {
        LoadFailed(filePath);
        return false;
    }
    for (std::string_view key : ignoredKeys) json.erase(std::string(key));
    // A file that fails half-way must leave no half-loaded record.
    Engine::Json before = Engine::ToJson(type, object);
    std::string error;
    if (!Engine::OverwriteFromJson(type, object, json, &error)) {
        // The snapshot was made by ToJson, so it restores what the type describes and nothing
        // else.
        Engine::OverwriteFromJson(type, object, before);
        LoadFailed(filePath);
        if (!error.empty()) Engine::Log::Error("[Save] {}", error);
        return false;
    }
    return true;
}
}  // namespace

bool ResolveExistingFile(ExistingFileResolveMode mode, const std::string& fullPath, std::string& newFullPath) {
    newFullPath = fullPath;
    if (mode == ExistingFileResolveMode::Replace) return true;
    // A mode other than Replace or Increment ends here with false, before the disk is looked at.
    if (mode != ExistingFileResolveMode::Increment) return false;
    if (!Exists(fullPath)) return true;

    fs::path original(fullPath);
    std::string extension = original.extension().string();
    std::string candidate = fullPath;
    for (int count = 0; count < kMaxIncrementCandidates; ++count) {
        fs::path current(candidate);
        // With /s/game.save taken, the first pass finds no number and tries /s/game_0001.save. If
        // that is taken too, the next pass reads 0001 from the candidate and tries
        // /s/game_0002.save.
        std::string stem = (current.parent_path() / current.stem()).string();
        // The number is looked for in the name only: an underscore in a folder must not move the file.
        std::size_t nameStart = stem.size() - current.stem().string().size();
        auto underscore = stem.rfind('_');
        int n = -1;
        // Four characters must follow the underscore to count as a number: game_01 has two, so it
        // becomes game_01_0001. For my_saves/game the name starts at 9 and the underscore is at 2,
        // so it is passed over.
        if (underscore != std::string::npos && underscore >= nameStart && stem.size() - underscore - 1 >= 4) {
            std::string digits = stem.substr(underscore + 1, 4);
            if (digits.find_first_not_of("0123456789") == std::string::npos) n = std::stoi(digits);
        }
        char number[16];
        if (n >= 0) {
            std::snprintf(number, sizeof number, "%04d", n + 1);
            candidate = stem.substr(0, underscore + 1) + number + extension;
        } else {
            candidate = stem + "_0001" + extension;
        }
        if (!Exists(candidate)) {
            newFullPath = candidate;
            return true;
        }
    }
    Engine::Log::Info("count OUT, more than 1000 file with same user name");
    newFullPath = candidate;
    return true;
}

bool ResolvePathConflict(const std::string& filePath, std::string& newFilePath, ExistingFileResolveMode mode) {
    fs::path folder = fs::path(filePath).parent_path();
    std::error_code ec;
    // A bare file name has no parent folder to make. An error here is not reported; the write that
    // follows fails and is logged instead.
    if (!folder.empty()) fs::create_directories(folder, ec);
    return ResolveExistingFile(mode, filePath, newFilePath);
}

std::string ToCompactJson(const Engine::TypeInfo& type, const void* object) {
    // Text that is not valid UTF-8 is replaced rather than failing the save.
    return Engine::ToJson(type, object).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

void Settle(const std::string& filePath) {
    if (Engine::FileWriter* writer = Writer()) writer->Settle(filePath);
}

void SettleAll() {
    if (Engine::FileWriter* writer = Writer()) writer->Drain();
}

namespace {
bool Write(const std::string& filePath, ExistingFileResolveMode mode, std::string_view contents) {
    // Another name is chosen by the files on disk, which pending writes may not have made yet.
    if (mode != ExistingFileResolveMode::Replace) SettleAll();
    std::string path;
    if (!ResolvePathConflict(filePath, path, mode)) {
        Engine::Log::Error("[Save] Error, can not solve conflict with file path name {}", filePath);
        return false;
    }
    Engine::FileWriter* writer = Writer();
    // Within a run even a waiting save goes through the writer, which also holds the background
    // writes, so the two do not compete for one file.
    if (!(writer ? writer->WriteNow(path, contents) : Engine::Files::WriteAtomically(path, contents))) {
        Engine::Log::Error("[Save] Error, fail to write file at {}", path);
        return false;
    }
    return true;
}
}  // namespace

bool SaveToJson(const Engine::TypeInfo& type, const void* object, const std::string& filePath,
                ExistingFileResolveMode mode) {
    return Write(filePath, mode, ToCompactJson(type, object));
}

bool SaveToJsonInBackground(const Engine::TypeInfo& type, const void* object, const std::string& filePath) {
    std::string path;
    ResolvePathConflict(filePath, path, ExistingFileResolveMode::Replace);  // makes the folder
    Engine::FileWriter* writer = Writer();
    // With no writer to queue on, this becomes a waiting save, and the result tells whether the
    // file was written.
    if (!writer) return Write(filePath, ExistingFileResolveMode::Replace, ToCompactJson(type, object));
    // The text is complete before this call returns, so the record may change right afterwards
    // without altering what is saved.
    writer->Write(path, ToCompactJson(type, object));
    return true;
}

bool OverwriteFromJson(const Engine::TypeInfo& type, void* object, const std::string& filePath,
                       const std::vector<std::string_view>& ignoredKeys) {
    // The wait comes before the existence check because the pending write may be the one that
    // creates the file.
    Settle(filePath);
    if (!Exists(filePath)) return false;
    std::optional<std::string> text = Engine::Files::ReadAll(filePath);
    if (!text) {
        LoadFailed(filePath);
        return false;
    }
    // With exceptions off, broken text, an empty file included, comes back as a discarded value.
    Engine::Json json = Engine::Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        LoadFailed(filePath);
        return false;
    }
    return Overwrite(type, object, json, filePath, ignoredKeys);
}

bool SaveToBinary(const Engine::TypeInfo& type, const void* object, const std::string& filePath,
                  ExistingFileResolveMode mode) {
    std::vector<uint8_t> bytes = Engine::Json::to_cbor(Engine::ToJson(type, object));
    return Write(filePath, mode, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool OverwriteFromBinary(const Engine::TypeInfo& type, void* object, const std::string& filePath) {
    Settle(filePath);
    if (!Exists(filePath)) {
        Engine::Log::Error("[Save] Error, can not load from path {}", filePath);
        return false;
    }
    std::optional<std::string> bytes = Engine::Files::ReadAll(filePath);
    // Failed reads are turned into a discarded value so that they share the branch below with bad
    // data. Strict parsing also refuses extra bytes after the CBOR value.
    Engine::Json json =
        bytes ? Engine::Json::from_cbor(*bytes, true, false) : Engine::Json(Engine::Json::value_t::discarded);
    if (json.is_discarded()) {
        LoadFailed(filePath);
        return false;
    }
    return Overwrite(type, object, json, filePath, {});
}

}  // namespace BriskTools::Core::Save::SerializationManager
