/*
 * Converts report layouts between JSON text and the Layout structure, and finds the text by layout
 * name on disk or among the built-in resources. Every lookup ends in fromJson, which starts from a
 * default Layout and replaces only the settings the JSON gives in usable form. It refuses text
 * that is not a JSON object and margins that use up the page. Reading and writing share one table
 * of band names, so the two directions agree on the keys. Failures come back as an empty optional
 * or false, with a reason if the caller passed a string for it.
 */
#include "Layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace report {

namespace {

// Pairs a JSON key with the Layout member it fills. The pointer to member lets one loop handle the
// bands of whichever layout it is applied to.
struct BandName {
    const char *key;
    Band Layout::*band;
};

// A band added to Layout must be listed here too, otherwise fromJson ignores it and toJson drops
// it. Renaming a key makes bands saved under the old key read as empty.
const BandName bandNames[] = {
    {"title", &Layout::title},
    {"pageHeader", &Layout::pageHeader},
    {"groupHeader", &Layout::groupHeader},
    {"detail", &Layout::detail},
    {"groupFooter", &Layout::groupFooter},
    {"reportFooter", &Layout::reportFooter},
    {"pageFooter", &Layout::pageFooter},
};

// Missing keys, and values of the wrong type, become 0, false or an empty string, so an absent
// band arrives here as an empty object and gives an empty band. A rule word other than "above",
// "below" or "both" draws no rule.
Band bandFrom(const QJsonObject &o) {
    Band band;
    band.height = o.value("height").toDouble();
    const QString rule = o.value("rule").toString();
    band.ruleAbove = rule == QLatin1String("above") || rule == QLatin1String("both");
    band.ruleBelow = rule == QLatin1String("below") || rule == QLatin1String("both");
    for (const QJsonValue &v : o.value("fields").toArray()) {
        const QJsonObject f = v.toObject();
        Field field;
        field.x = f.value("x").toDouble();
        field.y = f.value("y").toDouble();
        field.w = f.value("w").toDouble();
        field.text = f.value("text").toString();
        field.size = f.value("size").toDouble();
        field.bold = f.value("bold").toBool();
        field.align = f.value("align").toString();
        field.when = f.value("when").toString();
        field.after = f.value("after").toBool();
        band.fields.push_back(field);
    }
    return band;
}

// Writes height, rule and the optional field settings only where they differ from what bandFrom
// assumes for a missing key, so leaving them out loses nothing on reading back. Position, width
// and text are written for every field.
QJsonObject bandTo(const Band &band) {
    QJsonObject o;
    if (band.height > 0)
        o.insert("height", band.height);
    if (band.ruleAbove || band.ruleBelow)
        o.insert("rule",
                 band.ruleAbove && band.ruleBelow ? "both" : (band.ruleAbove ? "above" : "below"));
    QJsonArray fields;
    for (const Field &f : band.fields) {
        QJsonObject fo{{"x", f.x}, {"y", f.y}, {"w", f.w}, {"text", f.text}};
        if (f.size > 0)
            fo.insert("size", f.size);
        if (f.bold)
            fo.insert("bold", true);
        if (!f.align.isEmpty())
            fo.insert("align", f.align);
        if (!f.when.isEmpty())
            fo.insert("when", f.when);
        if (f.after)
            fo.insert("after", true);
        fields.append(fo);
    }
    o.insert("fields", fields);
    return o;
}

QJsonArray pair(double a, double b) {
    return QJsonArray{a, b};
}

} // namespace

std::optional<Layout> Layout::fromJson(const QByteArray &json, QString *error) {
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error =
                parse.error != QJsonParseError::NoError
                    ? QStringLiteral("%1 at offset %2").arg(parse.errorString()).arg(parse.offset)
                    : QStringLiteral("a layout is a JSON object");
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    Layout layout;
    layout.name = o.value("name").toString();
    const QJsonObject page = o.value("page").toObject();
    const QJsonArray size = page.value("size").toArray();
    // A size needs exactly two positive numbers; otherwise the default 210 x 297 stays. Width
    // comes first and the size is given upright, even for a landscape page.
    if (size.size() == 2 && size[0].toDouble() > 0 && size[1].toDouble() > 0)
        layout.pageSize = QSizeF(size[0].toDouble(), size[1].toDouble());
    layout.landscape = page.value("landscape").toBool();
    const QJsonArray m = page.value("margins").toArray();
    // The order is left, top, right, bottom. A list of any other length is ignored as a whole and
    // the default margins stay.
    if (m.size() == 4)
        layout.margins =
            QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
    const QJsonObject font = o.value("font").toObject();
    if (!font.value("family").toString().isEmpty())
        layout.fontFamily = font.value("family").toString();
    if (font.value("size").toDouble() > 0)
        layout.fontSize = font.value("size").toDouble();
    layout.groupBy = o.value("groupBy").toString();
    for (const BandName &b : bandNames)
        layout.*b.band = bandFrom(o.value(b.key).toObject());
    // Margins apply to the sheet as it is turned. With 210 x 297 and landscape set, the paper is
    // 297 wide, so left and right margins of 140 each (280) pass, while the same margins on the
    // upright page are refused.
    const QSizeF paper = layout.landscape ? layout.pageSize.transposed() : layout.pageSize;
    if (layout.margins.left() + layout.margins.right() >= paper.width() ||
        layout.margins.top() + layout.margins.bottom() >= paper.height()) {
        if (error)
            *error = QStringLiteral("the margins leave no room on the page");
        return std::nullopt;
    }
    return layout;
}

namespace {

// The ":/" prefix is Qt's resource system, which is read-only, so a layout has to be copied to
// disk before it can be edited.
const QString builtInRoot = QStringLiteral(":/adjust/layouts");

// `what` is the name used in messages, which may differ from the path: load passes the native path
// and builtIn the plain layout name. The parser's reason is collected locally so that this name
// can be put in front of it.
std::optional<Layout> readFile(const QString &path, const QString &what, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(what);
        return std::nullopt;
    }
    QString reason;
    std::optional<Layout> layout = Layout::fromJson(file.readAll(), &reason);
    if (!layout && error)
        *error = QStringLiteral("%1: %2").arg(what, reason);
    return layout;
}

} // namespace

std::optional<Layout> Layout::load(const QString &name, QString *error) {
    const QString saved = QDir(folder()).filePath(name + QStringLiteral(".json"));
    // A saved layout that is broken is reported, not passed over: the
    // built-in one would hide the designer's mistake.
    if (QFileInfo(saved).isFile())
        return readFile(saved, QDir::toNativeSeparators(saved), error);
    return builtIn(name, error);
}

std::optional<Layout> Layout::builtIn(const QString &name, QString *error) {
    const QString path = builtInRoot + QLatin1Char('/') + name + QStringLiteral(".json");
    // Checked first so that an unknown name is reported as such and not as a file that cannot be
    // read.
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("no layout named %1").arg(name);
        return std::nullopt;
    }
    return readFile(path, name, error);
}

QStringList Layout::builtInNames() {
    QStringList names;
    for (const QFileInfo &f :
         QDir(builtInRoot).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names << f.completeBaseName();
    return names;
}

QString Layout::folder() {
    // Worked out from the current directory at each call, so changing the process's working
    // directory also moves the layouts folder.
    return QDir::current().absoluteFilePath(QStringLiteral("layouts"));
}

// Overwrites copies already in `built-in`, so edits made there are lost at the next call. Layouts
// saved directly in the layouts folder are not touched.
bool Layout::writeBuiltInCopies(QString *error) {
    const QDir target(QDir(folder()).filePath(QStringLiteral("built-in")));
    if (!QDir().mkpath(target.path())) {
        if (error)
            *error =
                QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(target.path()));
        return false;
    }
    for (const QString &name : builtInNames()) {
        const QString path = target.filePath(name + QStringLiteral(".json"));
        QFile in(builtInRoot + QLatin1Char('/') + name + QStringLiteral(".json"));
        QFile out(path);
        // The order matters: the source is opened before the target is truncated. The flush makes
        // buffered data reach the file here, so a late write error is still noticed. The first
        // failure ends the loop, and copies already written stay.
        if (!in.open(QIODevice::ReadOnly) ||
            !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(in.readAll()) < 0 ||
            !out.flush()) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(path));
            return false;
        }
    }
    return true;
}

// The result reads back through fromJson. Landscape and groupBy are left out when unset, which
// fromJson takes as false and empty; all bands are written, even empty ones.
QByteArray Layout::toJson() const {
    QJsonObject o;
    o.insert("name", name);
    QJsonObject page{
        {"size", pair(pageSize.width(), pageSize.height())},
        {"margins", QJsonArray{margins.left(), margins.top(), margins.right(), margins.bottom()}}};
    if (landscape)
        page.insert("landscape", true);
    o.insert("page", page);
    o.insert("font", QJsonObject{{"family", fontFamily}, {"size", fontSize}});
    if (!groupBy.isEmpty())
        o.insert("groupBy", groupBy);
    for (const BandName &b : bandNames)
        o.insert(b.key, bandTo(this->*b.band));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

} // namespace report
