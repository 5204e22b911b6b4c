#pragma once

#include <QString>

#include <array>

// A dotted version number of four 8-bit components, most significant first.
class SoftwareVersion
{
public:
    // Product numbers of the maker's update service.
    enum SoftwareId {
        DesignerSoftware = 181,
        Nv268Software = 213
    };

    SoftwareVersion() = default;
    // Each component keeps the low 8 bits of its argument.
    SoftwareVersion(int first, int second, int third, int fourth);
    // Dotted text; a part that is not a decimal number counts as 0, parts after the
    // fourth are ignored and missing parts are 0.
    explicit SoftwareVersion(const QString& text);

    // 1 when this version is greater, -1 when smaller, 0 when equal.
    int cmp(const SoftwareVersion& other) const;
    QString toString() const;
    operator QString() const { return toString(); }

private:
    std::array<quint8, 4> m_components{};
};
