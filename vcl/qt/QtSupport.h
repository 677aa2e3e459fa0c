// Conversions from the stand-in's values to Qt's; for the Qt backend's own sources.
#pragma once

#include "vcl/Color.h"
#include "vcl/Platform.h"
#include "vcl/Font.h"

#include <QColor>
#include <QFont>
#include <QString>

QFont ToQtFont(const TFont& font);
inline QColor ToQtColor(TColor color) { return QColor::fromRgb(0xFF000000u | ColorToRgb(color)); }
inline QString ToQt(const String& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline String FromQt(const QString& text) { return text.toUtf8().toStdString(); }
// Registers real fonts for the font names the layouts use.
void InstallFontSubstitutes();
