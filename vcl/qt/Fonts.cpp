// The layouts name the classic dialog font, which is not installed here; it maps to a real
// sans-serif font that has Hangul, so the Korean captions show as text, not boxes.
#include "vcl/qt/QtSupport.h"

#include <QFont>
#include <QStringList>

#include <algorithm>

void InstallFontSubstitutes()
{
    // NanumSquare first: a clear sans-serif whose file is a sixth of NanumGothic's, which
    // matters because reading glyphs from a font file keeps much of the file resident.
    const QStringList korean = {"NanumSquare", "NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR", "UnDotum",
                                "Baekmuk Gulim", "DejaVu Sans", "Liberation Sans"};
    for (const char* name : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma"})
        QFont::insertSubstitutions(name, korean);
}

QFont ToQtFont(const TFont& font)
{
    QFont result(ToQt(font.Name));
    // A negative height is the character height without the leading, which is Qt's pixel size;
    // a positive one is the whole cell, of which the character takes about four fifths.
    const int height = font.Height;
    result.setPixelSize(height < 0 ? -height : height > 0 ? std::max(1, height * 4 / 5) : 11);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}
