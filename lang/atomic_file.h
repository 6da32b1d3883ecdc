#pragma once

#include <string>
#include <vector>

namespace versaro {

// Replaces the file at path by one holding exactly bytes, so that a reader sees either
// the old file or the complete new one: the bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary file is renamed over the old one.
// Missing parent folders are created; a symbolic link is followed to its target. The
// new file keeps the old file's permissions, else gets 0644. On any failure the
// temporary file is removed, the old file is left as it was, and std::runtime_error
// is thrown naming the file and the reason.
// A file of this run only (a results page, removed at shut-down) need not reach the disk
// before the program goes on: ThisRun leaves the flushing to the system.
enum class TDurability { Disk, ThisRun };
void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         TDurability durability = TDurability::Disk);

// The temporary files that writes of path left when they were stopped before their end (the
// program killed, the machine switched off): they lie beside path's target, named as
// WriteFileAtomically names them. Only regular files are listed.
std::vector<std::string> LeftoverTempFiles(const std::string& path);

} // namespace versaro
