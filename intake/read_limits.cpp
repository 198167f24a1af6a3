// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_limits.h"

#include <algorithm>
#include <cmath>

namespace tolmerin {

QSize rendered_size(double width_points, double height_points, int dpi)
{
    const auto pixels = [dpi](double points) {
        const double side = std::ceil(points * dpi / 72.0);
        if (!(side >= 0)) // negative, or not a number
            return 0;
        return int(std::min(side, 1e9));
    };
    return QSize(pixels(width_points), pixels(height_points));
}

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

QString page_oversize_reason(int i, const QSize& size)
{
    const QString reason = oversize_reason(size);
    return reason.isEmpty() ? reason : QStringLiteral("page %1 is too large: ").arg(i + 1) + reason;
}

} // namespace tolmerin
