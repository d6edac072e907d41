#include "engine/core/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string sizeText(std::size_t bytes) {
    if (bytes % (std::size_t(1) << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes % (std::size_t(1) << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Why a file of this status cannot be read as data, or empty when it can.
std::string notRegular(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Reads at most `limit` + 1 bytes, so that a file grown past its limit since it was checked is still caught.
bool readAll(int descriptor, std::size_t limit, std::string& text) {
    text.clear();
    char buffer[1 << 16];
    while (text.size() <= limit) {
        ssize_t got = ::read(descriptor, buffer, std::min(sizeof buffer, limit + 1 - text.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        text.append(buffer, std::size_t(got));
    }
    return true;
}

struct TooDeep {};

// nlohmann's messages begin "[json.exception.parse_error.101] parse error at line 1, column 5: ...", and
// quote the token last read, which may be as long as the file: keep the place and the first words.
std::string parseProblem(const nlohmann::json::exception& failure) {
    std::string text = failure.what();
    if (auto at = text.find("] "); at != std::string::npos) text.erase(0, at + 2);
    if (text.starts_with("parse error ")) text.erase(0, 12);
    constexpr std::size_t kMaxLength = 160;
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

} // namespace

bool DataFile::read(const std::filesystem::path& file, const Limit& limit, std::string& text, std::string& error) {
    const std::string name = file.string();
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        error = name + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    if (std::string why = notRegular(status.st_mode); !why.empty()) {
        error = name + ": " + why;
        return false;
    }
    // Not blocking, in case the name was swapped for a pipe since the check; the open file is checked again.
    OpenFile opened(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (opened.get() < 0 || ::fstat(opened.get(), &status) != 0) {
        error = name + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    if (std::string why = notRegular(status.st_mode); !why.empty()) {
        error = name + ": " + why;
        return false;
    }
    const std::string tooLarge = name + ": is larger than " + std::string(limit.kind) + " may be (at most " +
                                 sizeText(limit.bytes) + ")";
    if (std::size_t(status.st_size) > limit.bytes) {
        error = tooLarge;
        return false;
    }
    if (!readAll(opened.get(), limit.bytes, text)) {
        error = name + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    if (text.size() > limit.bytes) {
        error = tooLarge;
        return false;
    }
    return true;
}

bool DataFile::readJson(const std::filesystem::path& file, const Limit& limit, nlohmann::json& out,
                        std::string& error) {
    std::string text;
    if (!read(file, limit, text, error)) return false;
    if (parseJson(text, out, error)) return true;
    error = file.string() + ": " + error;
    return false;
}

bool DataFile::parseJson(std::string_view text, nlohmann::json& out, std::string& error) {
    using Json = nlohmann::json;
    // The parser reports each container's depth as it opens; past the limit the parse stops at once.
    auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if (depth >= kMaxJsonDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw TooDeep{};
        return true;
    };
    try {
        out = Json::parse(text, limitDepth);
        return true;
    } catch (const TooDeep&) {
        error = "nests arrays and objects deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const Json::exception& failure) { // a syntax error, or a number past what a double holds
        error = "is not valid JSON: " + parseProblem(failure);
    }
    return false;
}

} // namespace engine
