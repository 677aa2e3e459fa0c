// Conversions from the layer's values to Qt's; included only by the layer's own sources.
#pragma once

#include "vcl/Color.h"
#include "vcl/Control.h"
#include "vcl/Font.h"

#include <QColor>
#include <QFont>
#include <QString>

QFont ToQtFont(const TFont& font);
Qt::CursorShape ToQtCursor(TCursor cursor);
inline QColor ToQtColor(TColor color) { return QColor::fromRgb(0xFF000000u | ColorToRgb(color)); }
inline QString ToQt(const String& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline String FromQt(const QString& text) { return text.toUtf8().toStdString(); }
// Registers real fonts for the font names the layouts use.
void InstallFontSubstitutes();
