/*
 * Lowers only the soft file size limit: the unchanged hard limit lets the destructor raise it
 * again without privileges.
 */
#include "tests/support/FileSizeLimit.h"

#include <csignal>

namespace test {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_original);
    const rlimit limited{static_cast<rlim_t>(bytes), m_original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_original);
}

} // namespace test
