// Writes frames into a settings store until it is killed. Frame k sets every key of KillWriterFrame.h to k
// and flushes; only then is "k\n" written to standard output, so every number printed is a frame the store
// has acknowledged as saved. Frames continue from the number already in the store.

#include "KillWriterFrame.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_kill_writer <store file>\n");
        return 2;
    }
    engine::Log::setStderrLevel(engine::LogLevel::Warning);
    engine::Prefs prefs = engine::Prefs::openFile(argv[1]);
    if (!prefs.isPersistent()) return 1;
    for (std::int32_t frame = prefs.getInt(killwriter::frameKey) + 1;; ++frame) {
        for (std::string_view key : killwriter::intKeys)
            prefs.setInt(key, frame);
        prefs.setFloat(killwriter::floatKey, float(frame));
        prefs.setInt(killwriter::frameKey, frame);
        prefs.flush();
        if (prefs.hasPendingWrites()) return 1;
        std::string acknowledged = std::to_string(frame) + "\n";
        if (write(STDOUT_FILENO, acknowledged.data(), acknowledged.size()) != ssize_t(acknowledged.size()))
            return 1;
    }
}
