#pragma once
// The console's message types, numbered as the log view's threshold reads
// them: a message is kept when its number is at most the threshold's.

namespace BriskTools::Vesper {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace BriskTools::Vesper
