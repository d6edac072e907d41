// A string table of any bytes: refused with an error, or read with every entry found under its key.
#include "support/FuzzWorld.h"

#include "engine/core/DataFile.h"
#include "engine/localization/StringTable.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::instance();
    world.write("strings.json", data, size);
    engine::StringTable table;
    std::string error;
    if (!engine::StringTable::read(world.root() / "strings.json", table, error)) {
        if (error.empty()) {
            std::fprintf(stderr, "fuzz: a string table was refused without an error\n");
            std::abort();
        }
        return 0;
    }
    nlohmann::json entries;
    // Parses the same bytes independently of the table, to have something to compare it with. A
    // table that was accepted must also parse here, so failure aborts.
    if (!engine::DataFile::parseJson(std::string_view(reinterpret_cast<const char*>(data), size), entries, error))
        std::abort();
    for (const auto& [key, text] : entries.items()) {
        auto found = table.find(key);
        // get_ref throws if the value is not a string, so a table accepted with such a value also
        // ends the run. A missing key and a differing text are both reported as not found.
        if (!found || *found != text.get_ref<const std::string&>()) {
            std::fprintf(stderr, "fuzz: entry \"%s\" was read but is not found\n", key.c_str());
            std::abort();
        }
    }
    return 0;
}
