#pragma once
// Sets an environment variable for a scope, for this process and the children it starts,
// and puts back what was there (or nothing) after, also when a test stops early.

#include <QByteArray>
#include <QtGlobal>

namespace vz {

class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_saved;
};

} // namespace vz
