#pragma once

#include <functional>
#include <string>

#include "files/FileIo.h"

class QIODevice;

// Qt's writers (PDF, pictures) made to write through the program's safe writer: `produce` gets a
// device open for writing whose bytes go into a new file beside `path`, put in place only when
// `produce` returns true and every byte was written; otherwise the old file stays and `error`
// says why: the system's reason for a write, what `produce` put there when it could not draw,
// or why the file could not be put in place.
bool WriteThroughDevice(const std::string& path, const std::function<bool(QIODevice& device)>& produce,
                        std::string& error, EFileAccess access = EFileAccess::KeepMode);
