#include "read_limits.h"

#include <algorithm>

namespace tolmerin {

QString oversize_reason(const QSize& size)
{
    const int longest = std::max(size.width(), size.height());
    if (longest > kLongestImageSide)
        return QStringLiteral("one side has %1 pixels, more than %2")
            .arg(longest)
            .arg(kLongestImageSide);
    if (qint64(size.width()) * size.height() > kMostImagePixels)
        return QStringLiteral("it has %1 \u00D7 %2 pixels, more than %3 megapixels")
            .arg(size.width())
            .arg(size.height())
            .arg(kMostImagePixels / 1'000'000);
    return QString();
}

} // namespace tolmerin
