// What the wizard's pages show, read from its QML scene.
#pragma once

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QUrl>

// The number of the camera's latest picture.
inline int pictureNumber(QQuickView* view)
{
    auto* camera = view->rootContext()->contextProperty(QStringLiteral("camera")).value<QObject*>();
    return camera ? camera->property("pictureNumber").toInt() : -1;
}

// Whether the page shows a live picture newer than the given one, loaded in full.
inline bool showsLivePictureAfter(QQuickView* view, int after)
{
    const QString live = QStringLiteral("image://cameraLive/");
    for (QQuickItem* item : view->rootObject()->findChildren<QQuickItem*>()) {
        const QString source = item->property("source").toUrl().toString();
        if (item->isVisible() && item->width() > 0 && source.startsWith(live) && source.mid(live.size()).toInt() > after
            && item->property("progress").toReal() == 1.0)
            return true;
    }
    return false;
}
