// The layout audit runs on an offscreen screen of the size VZ_SCREEN gives ("1024x768",
// the default, or "1600x1200"), so that windows fill and centre on it as on a real
// display.
#include "platform/form.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    QByteArray size = qgetenv("VZ_SCREEN");
    if (size.isEmpty())
        size = "1024x768";
    const QList<QByteArray> parts = size.split('x');
    const int width = parts.value(0).toInt();
    const int height = parts.value(1).toInt();
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("screen.json"));
    QFile out(file);
    if (width <= 0 || height <= 0 || !out.open(QIODevice::WriteOnly))
        return 2;
    out.write(QStringLiteral(R"({"screens":[{"name":"audit","x":0,"y":0,"width":%1,"height":%2,)"
                             R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                  .arg(width)
                  .arg(height)
                  .toUtf8());
    out.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file));
    vz::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
