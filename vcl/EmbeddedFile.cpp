// The embedded files live in Qt's resource system under one prefix.
#include "vcl/EmbeddedFile.h"

#include "vcl/Exception.h"
#include "vcl/QtSupport.h"

#include <QFile>

String EmbeddedFilePath(const String& name) { return ":/tavelo/" + name; }

bool HasEmbeddedFile(const String& name) { return QFile::exists(ToQt(EmbeddedFilePath(name))); }

std::vector<unsigned char> ReadEmbeddedFile(const String& name)
{
    QFile file(ToQt(EmbeddedFilePath(name)));
    if (!file.open(QIODevice::ReadOnly)) throw Exception("The program holds no file " + name);
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}
