// Writes valid inputs for every reader: fuzz_seeds FOLDER gives FOLDER/<reader>/...

#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/Readers.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Made absolute before the application object is created, so that a relative FOLDER counts
    // from the directory the command was started in, whatever the set-up does to the working
    // directory.
    const QString folder = QDir(QFile::decodeName(argv[1])).absolutePath();
    fuzzing::CreateApplication(argv[0]);
    for (const readers::Reader& reader : readers::All())
        reader.writeSeeds(QDir(folder).filePath(QString::fromLatin1(reader.name)));
    readers::Shutdown();
    return 0;
}
