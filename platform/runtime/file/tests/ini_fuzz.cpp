// Feeds arbitrary bytes to the ini reader and writer and to line reads, which must answer without crashing.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/runtime/file/file_table.h"
#include "platform/runtime/file/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Removed again when the run ends.
    static const struct Scratch {
        // The process id in the name keeps fuzzing processes that run side by side from
        // overwriting each other's file. The struct is static, so one path serves every input of
        // the process and its destructor runs at normal exit, not after each input.
        std::string path = "/tmp/plandesk_ini_fuzz_" + std::to_string(::getpid()) + ".ini";
        ~Scratch() { std::remove(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    const rt::String name = rt::String::from_utf8(path);
    const auto put = [&] {
        // Truncating drops whatever a longer earlier input or an ini_write left behind, so the
        // file holds exactly the bytes of this input.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    };
    put();
    (void)rt::ini_read(name, u"db", u"DBMS", u"");
    (void)rt::ini_read(name, u"数据库", u"DbPass", u"x");
    (void)rt::ini_write(name, u"db", u"Lock", u"系统");
    (void)rt::ini_read(name, u"db", u"Lock", u"");

    // ini_write may have changed the file above, so the raw input is put back before the line
    // reads see it.
    put();
    for (auto enc : {rt::text::Encoding::Gb18030, rt::text::Encoding::Utf16le}) {
        rt::FileTable files;
        const auto fn = rt::file_open(files, name, rt::FileMode::Line, rt::FileAccess::Read,
                                      rt::FileShare::LockReadWrite, rt::WriteMode::Append, enc);
        rt::String line;
        // A result of 0 keeps the loop going and a negative one ends it. The cap of 10000 reads
        // bounds the time that one input can take.
        for (int i = 0; i < 10000 && rt::file_read(files, fn, line) >= 0; ++i) {
        }
    }
    return 0;
}
