/*
 * Gives the build setting, its text form and the scripting symbol list their registered names and
 * fields. The setting holds enums under lower-case field names, while the text form holds plain
 * strings under capitalised ones, so the two do not share keys.
 */
#include "toolkit/core/settings/build_setting.h"

namespace BriskTools::Core::BuildHelpers {

void BuildSetting::Describe(Engine::TypeBuilder<BuildSetting>& type) {
    // Ties each enum value to a name, so that SoftLaunch, for example, stands for 2.
    Engine::DescribeEnum<Platforms>({{"iOS", Platforms::iOS}, {"Android", Platforms::Android}});
    Engine::DescribeEnum<BuildTypes>({{"Development", BuildTypes::Development},
                                      {"UA", BuildTypes::UA},
                                      {"SoftLaunch", BuildTypes::SoftLaunch},
                                      {"Launch", BuildTypes::Launch}});
    type.Name("BriskTools.Core.BuildHelpers.BuildSetting").Base<DesignPatterns::SingletonAsset<BuildSetting>>();
    type.Field("platform", &BuildSetting::platform)
        .Field("buildType", &BuildSetting::buildType)
        .Field("versionNumber", &BuildSetting::versionNumber)
        .Field("buildNumber", &BuildSetting::buildNumber);
}

void BuildSettingJSON::Describe(Engine::TypeBuilder<BuildSettingJSON>& type) {
    type.Name("BriskTools.Core.BuildHelpers.BuildSettingJSON")
        .Field("Platform", &BuildSettingJSON::Platform)
        .Field("BuildType", &BuildSettingJSON::BuildType)
        .Field("VersionNumber", &BuildSettingJSON::VersionNumber)
        .Field("BuildNumber", &BuildSettingJSON::BuildNumber);
}

void ScriptingSymbolManaged::Describe(Engine::TypeBuilder<ScriptingSymbolManaged>& type) {
    // The mark repeats the value of kToolkitCoreSymbol in the header; a change to one must be made
    // in the other.
    type.Name("BriskTools.Core.BuildHelpers.ScriptingSymbolManaged")
        .Base<DesignPatterns::SingletonAsset<ScriptingSymbolManaged>>()
        .Mark("ScriptingSymbol:VAZEVAVER");
}

}  // namespace BriskTools::Core::BuildHelpers
