#pragma once

#include <QtGlobal>

#include <sys/resource.h>

namespace test {

/// While it lives, no file of this process grows past `bytes`, as on a disk that has filled up: a write beyond fails
/// with an error instead of a signal. Needs no privileges.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_original{};
};

} // namespace test
