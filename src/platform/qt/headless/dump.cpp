/*
 * Writes what the app shows as indented JSON: the scene name, the visible objects of the stage,
 * and the native side as the recorder holds it. dumpJson builds one root object; describe turns
 * each visible object into an entry whose fields depend on its kind, and the small helpers convert
 * strings, colours and rectangles. The stage and the recorder are only read. Web views and text
 * boxes that are no longer alive are left out, while hidden ones stay and are marked by "visible".
 */
#include "dump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "visible_tree.h"

namespace vornicqt {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QJsonArray colour(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

QJsonArray rect(const engine::Rect& r) { return {r.x, r.y, r.w, r.h}; }

const char* typeName(engine::DisplayObject::Kind k) {
    switch (k) {
        case engine::DisplayObject::Kind::Group: return "group";
        case engine::DisplayObject::Kind::Rect: return "rect";
        case engine::DisplayObject::Kind::RoundedRect: return "roundedRect";
        case engine::DisplayObject::Kind::Circle: return "circle";
        case engine::DisplayObject::Kind::Line: return "line";
        case engine::DisplayObject::Kind::Image: return "image";
        case engine::DisplayObject::Kind::Text: return "text";
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a name. This line is
    // reached only by a value outside the enum.
    return "?";
}

QJsonObject describe(const VisibleObject& v) {
    const engine::DisplayObject& o = *v.object;
    QJsonObject j;
    j["type"] = typeName(o.kind());
    j["bounds"] = rect(v.bounds);
    j["alpha"] = v.alpha;
    // Fields such as name, greyscale, mirrored and stroke are written only when they apply, so a
    // reader of the dump must take a missing one as empty or off.
    if (!o.name.empty()) j["name"] = q(o.name);
    switch (o.kind()) {
        case engine::DisplayObject::Kind::Text: {
            // kind() alone decides the cast, here and in the cases below, so it must agree with
            // the object's real class.
            const auto& t = static_cast<const engine::Text&>(o);
            j["text"] = q(t.text());
            j["size"] = t.style().size;
            j["color"] = colour(t.color);
            break;
        }
        case engine::DisplayObject::Kind::Image: {
            const auto& im = static_cast<const engine::Image&>(o);
            j["image"] = q(im.path);
            j["tint"] = colour(im.tint);
            if (im.greyscale) j["greyscale"] = true;
            if (im.mirrored) j["mirrored"] = true;
            break;
        }
        case engine::DisplayObject::Kind::Line:
            j["color"] = colour(static_cast<const engine::Line&>(o).color);
            break;
        case engine::DisplayObject::Kind::Rect:
        case engine::DisplayObject::Kind::RoundedRect:
        case engine::DisplayObject::Kind::Circle: {
            const auto& s = static_cast<const engine::Shape&>(o);
            j["fill"] = colour(s.fill);
            // The stroke colour counts only with a width above zero; a shape without an outline
            // has no "stroke".
            if (s.strokeWidth > 0) j["stroke"] = colour(s.stroke);
            break;
        }
        case engine::DisplayObject::Kind::Group: break;
    }
    return j;
}

}  // namespace

QByteArray dumpJson(engine::Stage& stage, const Recorder& rec) {
    QJsonObject root;
    root["scene"] = q(stage.scenes().currentName());
    QJsonArray objects;
    for (const auto& v : visibleObjects(stage.root())) objects.append(describe(v));
    // The array is stored by value, so it has to be filled before it is assigned; objects appended
    // later would not reach root.
    root["objects"] = objects;
    QJsonArray webViews;
    for (const auto& w : rec.webViews) {
        if (!w->alive) continue;
        QJsonArray loads;
        for (const auto& l : w->loads) loads.append(q(l));
        // A view that has loaded nothing has an empty history, so its address is written as an
        // empty string instead of indexing the list.
        webViews.append(QJsonObject{{"bounds", rect(w->rect)},
                                    {"loads", loads},
                                    {"visible", w->visible},
                                    {"url", q(w->history.empty() ? std::string() : w->history[w->at])},
                                    {"canGoBack", w->canGoBack()},
                                    {"canGoForward", w->canGoForward()}});
    }
    root["webViews"] = webViews;
    QJsonArray inputs;
    for (const auto& in : rec.inputs) {
        if (!in->alive) continue;
        inputs.append(QJsonObject{{"bounds", rect(in->rect)},
                                  {"text", q(in->text)},
                                  {"multiline", in->multiline},
                                  {"visible", in->visible},
                                  {"focused", in->focused}});
    }
    root["textInputs"] = inputs;
    // "alert" is present only while an alert is open, unlike the lists, which are written even
    // when empty.
    if (rec.alert) {
        QJsonArray buttons;
        for (const auto& b : rec.alert->buttons) buttons.append(q(b));
        root["alert"] = QJsonObject{{"title", q(rec.alert->title)}, {"message", q(rec.alert->message)}, {"buttons", buttons}};
    }
    QJsonArray urls;
    for (const auto& u : rec.browserUrls) urls.append(q(u));
    root["browser"] = urls;
    QJsonArray prompts;
    for (const auto& p : rec.ratingPrompts) prompts.append(q(p));
    root["ratingPrompts"] = prompts;
    root["quit"] = rec.quitRequested;
    // Qt keeps object keys sorted, so the order of the assignments above does not show in the
    // output.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace vornicqt
