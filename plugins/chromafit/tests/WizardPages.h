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

// Whether the page shows a live picture newer than the given one, loaded in
// full ("image://cameraLive/<picture number>"; the host comes back in lower
// case).
inline bool showsLivePictureAfter(QQuickView* view, int after)
{
    for (QQuickItem* item : view->rootObject()->findChildren<QQuickItem*>()) {
        const QUrl source = item->property("source").toUrl();
        if (item->isVisible() && item->width() > 0 && source.scheme() == QLatin1String("image")
            && source.host().compare(QLatin1String("cameraLive"), Qt::CaseInsensitive) == 0
            && source.path().mid(1).toInt() > after && item->property("progress").toReal() == 1.0)
            return true;
    }
    return false;
}
