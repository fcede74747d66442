// Feeds parameter files to zelta_params' reader over a demo suite database: each is
// read into what an import writes, or refused with FileError naming its problems;
// never a crash, a hang or a read out of bounds. Any other exception escapes and
// counts as a finding.
#include "apps/zelta_params/ParameterFile.h"
#include "platform/data/Database.h"
#include "platform/sql/Connection.h"
#include "suite/Suite.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The demo database the look-ups of codes, users and materials run on, removed at exit.
class DemoDatabase {
public:
    DemoDatabase()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "params_file_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern;
        const std::string dir = (folder_ / "banco").string();
        suite::createDatabase(dir, {.demo = true});
        session_ = suite::openSession(dir, "ZELTA");
        database_.attach(session_);
    }
    ~DemoDatabase()
    {
        database_.close();
        database_.detach();
        session_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    std::shared_ptr<sql::Connection> session_;
    data::Database database_{"Data_Base"};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static DemoDatabase database;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        params::readParameterText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                                  "fuzz.json");
    } catch (const params::FileError&) {
    }
    return 0;
}
