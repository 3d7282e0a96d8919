// The build pipeline's scripting-symbol list; it has no fields of its own.
local a = import 'asset.libsonnet';

a.asset('BriskTools.Core.BuildHelpers.ScriptingSymbolManaged')
