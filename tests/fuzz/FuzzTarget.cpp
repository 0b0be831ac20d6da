// One libFuzzer target; TESSARY_FUZZ_READER names its reader.

#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/Readers.h"

#include <QByteArray>

#include <cstdint>

namespace {

const readers::Reader* g_reader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv)
{
    fuzzing::CreateApplication((*argv)[0]);
    g_reader = readers::Find(TESSARY_FUZZ_READER);
    if (!g_reader)
        qFatal("No reader %s", TESSARY_FUZZ_READER);
    return 0;
}

// The constructor copies the fuzzer's bytes, so the reader works on memory of its own. g_reader
// cannot be null here, since initialisation ends the process when the name is not found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_reader->read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
