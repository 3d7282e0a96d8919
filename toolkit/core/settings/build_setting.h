#pragma once
// The build's platform, type, version and number, loaded before the first
// scene from the built-in resource "BuildHelpersSetting"; and the markers
// the build pipeline reads.

#include <string>
#include <string_view>

#include "toolkit/core/patterns/singleton_asset.h"

namespace BriskTools::Core::BuildHelpers {

enum class Platforms : int32_t { iOS = 0, Android = 1 };
enum class BuildTypes : int32_t { Development = 0, UA = 1, SoftLaunch = 2, Launch = 3 };

class BuildSetting final : public DesignPatterns::SingletonAsset<BuildSetting> {
public:
    static constexpr DesignPatterns::SingletonAssetAttribute kSingletonAssetAttribute{"BuildHelpersSetting"};
    /// Prefix of the build setting's scripting symbols.
    static constexpr std::string_view SymbolPrefix = "DUVUDUVIDA_";

    static void Describe(Engine::TypeBuilder<BuildSetting>& type);

    Platforms Platform() const { return platform; }
    BuildTypes BuildType() const { return buildType; }
    const std::string& VersionNumber() const { return versionNumber; }
    const std::string& BuildNumber() const { return buildNumber; }

private:
    Platforms platform = Platforms::iOS;
    BuildTypes buildType = BuildTypes::Development;
    std::string versionNumber = "0.0.0";
    std::string buildNumber = "0";
};

/// The text form of the build setting exchanged with the build pipeline.
struct BuildSettingJSON {
    static void Describe(Engine::TypeBuilder<BuildSettingJSON>& type);
    std::string Platform = "iOS";
    std::string BuildType = "Development";
    std::string VersionNumber = "0.0.0";
    std::string BuildNumber = "0";
};

/// The build pipeline's list of scripting symbols; nothing in a run reads it.
class ScriptingSymbolManaged final : public DesignPatterns::SingletonAsset<ScriptingSymbolManaged> {
public:
    static constexpr DesignPatterns::SingletonAssetAttribute kSingletonAssetAttribute{"ScriptingSymbolManaged"};
    static void Describe(Engine::TypeBuilder<ScriptingSymbolManaged>& type);
};

/// A build scripting symbol that the marked code needs. In descriptions it
/// is the mark "ScriptingSymbol:VALUE".
struct ScriptingSymbolAttribute {
    std::string_view value;
    constexpr std::string_view Value() const { return value; }
};
inline constexpr ScriptingSymbolAttribute kToolkitCoreSymbol{"VAZEVAVER"};

// Marks of the build pipeline and the editor, as description marks.
inline constexpr const char* SetupBuildSettingMark = "SetupBuildSetting";
inline constexpr const char* SetupBuildSettingJSONMark = "SetupBuildSettingJSON";
inline constexpr const char* TagDropdownMark = "TagDropdown";
inline constexpr const char* LayerDropdownMark = "LayerDropdown";
inline constexpr const char* HideInNormalInspectorMark = "HideInNormalInspector";

}  // namespace BriskTools::Core::BuildHelpers
