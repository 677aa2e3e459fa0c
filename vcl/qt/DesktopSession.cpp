// The application id comes from the build (VCL_APPLICATION_ID), so the stand-in names no program.
#include "vcl/qt/DesktopSession.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void JoinDesktopSession()
{
#ifdef VCL_APPLICATION_ID
    // On X11 Qt takes the window class from the application name (the instance stays the
    // program's file name); on Wayland the app id comes from the desktop file name.
    QCoreApplication::setApplicationName(QStringLiteral(VCL_APPLICATION_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(VCL_APPLICATION_ID));
#endif
}

bool LoadPlatformTranslations()
{
    static QTranslator* installed = nullptr;
    if (installed) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    QObject::connect(translator, &QObject::destroyed, [] { installed = nullptr; });
    return true;
}
