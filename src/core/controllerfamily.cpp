/*
 * Holds the fixed table of controller families and looks them up by name, project type, device
 * type or file suffix. The lookups scan the list built once in all(), so the pointers they return
 * stay valid and must not be deleted. They return null when nothing matches, whereas limitsOf
 * falls back to kUnknownLimits. Suffixes are a brand prefix plus the model, and fromSuffix turns
 * one back into a family.
 */
#include "core/controllerfamily.h"

#include <QRegularExpression>

namespace {

//                                                minO maxO  aO mI maxI dig an multi hyst  filt  loop  advD  advT   scn   ed msk  prg  seq  del   mov  st   zn  us pid exD   exA  mod  master self phone modb  pid
const ControllerFamily::Limits kNV515Limits{24, 512, 2, 1, 512, 16, 4, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 256, 256, 15, 7, 16, 256, 64, 512, true, true, true, true, true};
// These rows are filled by position, so a field added to or moved within Limits must be changed at
// the same place in all four rows.
const ControllerFamily::Limits kNV517Limits{24, 128, 0, 1, 0, 16, 0, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 0, 256, 15, 3, 0, 0, 0, 512, true, true, true, true, false};
const ControllerFamily::Limits kNV296Limits{24, 1024, 2, 1, 512, 16, 4, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 256, 256, 31, 15, 16, 1024, 256, 512, true, true, true, true, true};
// Returned by limitsOf for a name that no family has, so callers always get a usable reference.
const ControllerFamily::Limits kUnknownLimits{24, 512, 0, 24, 512, 16, 0, false, false, false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, false, false};

} // namespace

const QList<ControllerFamily>& ControllerFamily::all()
{
    // Built at the first call and never changed. Its order is also the order of names().
    static const QList<ControllerFamily> families = {
        {QStringLiteral("NV515"), QStringLiteral("515"), PROJECT_NV515, {DEVICE_NV515, DEVICE_NV515_PLUS},
         DEVICE_NV515_PLUS, 512, kNV515Limits},
        {QStringLiteral("NV517"), QStringLiteral("517"), PROJECT_NV517, {DEVICE_NV517, DEVICE_NV517_PLUS},
         DEVICE_NV517_PLUS, 128, kNV517Limits},
        {QStringLiteral("NV296"), QStringLiteral("296"), PROJECT_NV296,
         {DEVICE_NV296_MASTER, DEVICE_NV296_SLAVE, DEVICE_NV296_MASTER_PLUS, DEVICE_NV296_SLAVE_PLUS},
         DEVICE_NV296_MASTER_PLUS, 1024, kNV296Limits},
    };
    return families;
}

QString ControllerFamily::suffix(int brand) const
{
    const QString prefix = suffixPrefix(brand);
    // A brand without a prefix gives an empty string and not the bare model number. With a prefix,
    // "cfg" and "515" give "cfg515".
    return prefix.isEmpty() ? QString() : prefix + model;
}

QStringList ControllerFamily::suffixes() const
{
    QStringList result;
    // Each family has one suffix per prefix, so NV517 gives "cfg517" and "yk517".
    for (const QString& prefix : suffixPrefixes())
        result.append(prefix + model);
    return result;
}

QStringList ControllerFamily::names()
{
    QStringList result;
    for (const ControllerFamily& family : all())
        result.append(family.name);
    return result;
}

const ControllerFamily* ControllerFamily::find(const QString& name)
{
    for (const ControllerFamily& family : all()) {
        // The match is exact and case-sensitive: "NV515" is found, "nv515" is not.
        if (family.name == name)
            return &family;
    }
    return nullptr;
}

const ControllerFamily* ControllerFamily::find(ProjectType type)
{
    for (const ControllerFamily& family : all()) {
        if (family.projectType == type)
            return &family;
    }
    return nullptr;
}

const ControllerFamily* ControllerFamily::ofDevice(device_type_e type)
{
    for (const ControllerFamily& family : all()) {
        // A family can cover several device types, four in the case of NV296, so this is a search
        // in each family's list.
        if (family.deviceTypes.contains(type))
            return &family;
    }
    return nullptr;
}

const ControllerFamily* ControllerFamily::fromSuffix(const QString& suffix)
{
    // The pattern is not anchored, so text before the prefix is allowed. All that follows the
    // prefix counts as the model.
    static const QRegularExpression pattern(QStringLiteral("(cfg|yk)(.+)"));
    const QRegularExpressionMatch match = pattern.match(suffix);
    if (!match.hasMatch())
        return nullptr;
    // "yk296" captures "296" and looks up "NV296"; an unlisted model such as "cfg999" ends in
    // null.
    return find(QStringLiteral("NV") + match.captured(2));
}

QString ControllerFamily::suffixPrefix(int brand)
{
    switch (brand) {
    // Two brands share "cfg", so a suffix tells the family but not always the brand.
    case BRAND_NOLVEX:
    case BRAND_TB:
        return QStringLiteral("cfg");
    case BRAND_YK:
        return QStringLiteral("yk");
    }
    return QString();
}

QStringList ControllerFamily::suffixPrefixes()
{
    // BRAND_TB is left out because its prefix equals that of BRAND_NOLVEX and would appear twice
    // in suffixes().
    return {suffixPrefix(BRAND_NOLVEX), suffixPrefix(BRAND_YK)};
}

const ControllerFamily::Limits& ControllerFamily::limitsOf(const QString& name)
{
    const ControllerFamily* family = find(name);
    return family ? family->limits : kUnknownLimits;
}
