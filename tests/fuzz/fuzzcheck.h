#pragma once
// What the fuzz targets share: a check that stops the run where it fails, a scratch
// program folder for the few targets that check what is written back, not only read, and
// a random source that draws alike on every run.

#include "platform/programfolder.h"
#include "platform/services.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace vz::fuzz {

inline void trapUnless(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Makes the folder once and writes `bytes` as the whole content of `name` in it.
inline void putFile(const QString& name, const QByteArray& bytes)
{
    static QTemporaryDir dir;
    static const bool entered = [] {
        if (!dir.isValid())
            std::abort();
        // Setting the folder enters it; the fuzzer's own relative paths need the old one.
        const QString previous = QDir::currentPath();
        ProgramFolder::setPath(dir.path());
        QDir::setCurrent(previous);
        return true;
    }();
    (void)entered;
    QFile file(ProgramFolder::resolve(name));
    trapUnless(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    trapUnless(file.write(bytes) == bytes.size());
}

// A fixed sequence, so that every run of an input draws alike.
class SteppingRandom : public RandomSource {
public:
    float next() override
    {
        m_state = m_state * 1103515245u + 12345u;
        return float((m_state >> 8) & 0xFFFFu) / 65536.0f;
    }
    void reseedFromClock() override {}

private:
    std::uint32_t m_state = 1;
};

} // namespace vz::fuzz
