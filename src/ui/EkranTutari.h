#pragma once
// Amounts typed into the screens' boxes and grids: "1.234,56", "1234,56" or "1234.56". With
// a comma the dots are thousands separators; without one a dot is the decimal point.
#include <QString>
#include <cmath>
#include <optional>

namespace qx::ui {

// An empty text is 0; a text that is not a finite number is nullopt.
inline std::optional<double> tutarCoz(QString m) {
    m = m.trimmed();
    if (m.isEmpty()) return 0.0;
    if (m.contains(QLatin1Char(','))) {
        m.remove(QLatin1Char('.'));
        m.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool tamam = false;
    const double x = m.toDouble(&tamam);
    if (!tamam || !std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace qx::ui
