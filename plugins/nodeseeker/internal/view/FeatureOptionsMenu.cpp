/*
 * Keeps a working and a saved copy of the name and feature list of each user tab, and tells the
 * window's view about changes through signals. The setters load a tab and move its former working
 * state into the saved copy, the slots edit the working copy alone, and reset() copies the saved
 * state back. What the view reads through getFeatureLists() stays empty until tunables are set and
 * the window is shown, so both of those calls signal the lists again.
 */
#include "FeatureOptionsMenu.h"

#include "../../src/DisplayNameCache.h"
#include "Nodeseeker/Constants.h"

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

CFeatureOptionsMenu::CFeatureOptionsMenu(QQuickItem* parent)
    : QQuickItem(parent)
    , m_lists(UserTabCount)
    , m_savedLists(UserTabCount)
    , m_listSeeded(UserTabCount, false)
    , m_nameSeeded(UserTabCount, false)
{
    // The string lists start empty, unlike the vectors sized above, and later code indexes them by
    // tab, so every slot must exist from here on.
    for (int i = 0; i < UserTabCount; ++i) {
        m_names.append(QString());
        m_savedNames.append(QString());
    }
}

QVariantList CFeatureOptionsMenu::getFeatureLists() const
{
    QVariantList result;
    if (!m_tunables || !m_shown)
        return result;
    for (const auto& list : m_lists) {
        QVariantList tab;
        for (const Tunables::ParameterName& name : list) {
            // A feature without a cached display name shows the last part of its path:
            // "Root/Group/Gain" becomes "Gain".
            QString shown = CDisplayNameCache::getDisplayName(name.text());
            if (shown.isEmpty())
                shown = name.text().section(QLatin1Char('/'), -1);
            tab.append(QVariantMap{{QStringLiteral("name"), shown}, {QStringLiteral("fullName"), name.text()}});
        }
        // The QVariant wrapper keeps the nesting: appending the bare list would pick QList's list
        // overload and run all tabs together.
        result.append(QVariant(tab));
    }
    return result;
}

void CFeatureOptionsMenu::setUserTabIndex(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    emit userTabIndexChanged();
}

QString CFeatureOptionsMenu::getDeleteIconDisabledUrl() const
{
    return QLatin1String(Constants::DELETE_DISABLED_ICON_URL);
}

QString CFeatureOptionsMenu::getDeleteIconUrl() const { return QLatin1String(Constants::DELETE_NORMAL_ICON_URL); }

QString CFeatureOptionsMenu::getDragHandIconDisabledUrl() const
{
    return QLatin1String(Constants::DRAG_HAND_DISABLED_ICON_URL);
}

QString CFeatureOptionsMenu::getDragHandIconUrl() const { return QLatin1String(Constants::DRAG_HAND_NORMAL_ICON_URL); }

void CFeatureOptionsMenu::setTunables(QSharedPointer<Tunables::ITunables> tunables)
{
    m_tunables = tunables;
    // While the window is closed the view's lists are empty whatever the tunables are;
    // setWindowShown() signals them on opening.
    if (m_shown)
        for (int i = 0; i < UserTabCount; ++i)
            emit featureListsChanged(i);
}

void CFeatureOptionsMenu::setWindowShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    // Opening builds the view's items, closing lets them go.
    for (int i = 0; i < UserTabCount; ++i)
        emit featureListsChanged(i);
}

void CFeatureOptionsMenu::getParameterNameList(int userTabIndex, QList<Tunables::ParameterName>& list) const
{
    // A bad index leaves the caller's list as it was.
    if (valid(userTabIndex))
        list = m_lists[userTabIndex];
}

void CFeatureOptionsMenu::setParameterNameList(int userTabIndex, const QList<Tunables::ParameterName>& list)
{
    if (!valid(userTabIndex))
        return;
    // The first list is its own saved state. With A and then B set, the working copy is B and the
    // saved one A, so reset() returns to A; edits made to A in between would be saved with it.
    if (!m_listSeeded[userTabIndex]) {
        m_listSeeded[userTabIndex] = true;
        m_savedLists[userTabIndex] = list;
    } else {
        m_savedLists[userTabIndex] = m_lists[userTabIndex];
    }
    m_lists[userTabIndex] = list;
    emit featureListsChanged(userTabIndex);
}

void CFeatureOptionsMenu::setUserTabName(int userTabIndex, const QString& name)
{
    if (!valid(userTabIndex))
        return;
    if (!m_nameSeeded[userTabIndex]) {
        m_nameSeeded[userTabIndex] = true;
        m_savedNames[userTabIndex] = name;
    } else {
        m_savedNames[userTabIndex] = m_names[userTabIndex];
    }
    m_names[userTabIndex] = name;
    emit userTabNamesChanged();
}

void CFeatureOptionsMenu::reset()
{
    // A tab that was never set has an empty saved state, so this empties it. The saved copy is
    // unchanged, so a second reset gives the same result.
    m_names = m_savedNames;
    emit userTabNamesChanged();
    for (int i = 0; i < UserTabCount; ++i) {
        m_lists[i] = m_savedLists[i];
        emit featureListsChanged(i);
    }
}

void CFeatureOptionsMenu::resetUserSelection()
{
    if (m_selected != 0) {
        m_selected = 0;
        emit userTabIndexChanged();
    }
    // Picks the first tab with a name, or stays on 0 if none has one. With only tab 2 named and
    // tab 3 selected, the index goes 3, 0, 2 and signals twice.
    for (int i = 0; i < UserTabCount; ++i) {
        if (m_names[i].isEmpty())
            continue;
        if (i != m_selected) {
            m_selected = i;
            emit userTabIndexChanged();
        }
        return;
    }
}

void CFeatureOptionsMenu::onAddFeature(int userTabIndex, QString featureFullName)
{
    if (!m_tunables || !valid(userTabIndex) || featureFullName.isEmpty())
        return;
    for (const Tunables::ParameterName& name : qAsConst(m_lists[userTabIndex]))
        if (name.text() == featureFullName)
            return;
    m_lists[userTabIndex].append(Tunables::ParameterName(featureFullName));
    emit featureListsChanged(userTabIndex);
}

void CFeatureOptionsMenu::onRemoveFeature(int userTabIndex, QString featureFullName)
{
    if (!m_tunables || !valid(userTabIndex))
        return;
    QList<Tunables::ParameterName>& list = m_lists[userTabIndex];
    const int before = list.size();
    // Runs backwards so that a removal doesn't shift entries still to be checked, and takes out
    // duplicates, which setParameterNameList() lets in.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i].text() == featureFullName)
            list.removeAt(i);
    if (list.size() != before)
        emit featureListsChanged(userTabIndex);
}

void CFeatureOptionsMenu::onRemove(int userTabIndex)
{
    if (!valid(userTabIndex))
        return;
    // The tab keeps its slot, so the others don't move up; its empty name makes
    // resetUserSelection() pass over it.
    m_names[userTabIndex].clear();
    m_lists[userTabIndex].clear();
    emit userTabNamesChanged();
    emit featureListsChanged(userTabIndex);
}

void CFeatureOptionsMenu::onNameChanged(int userTabIndex, QString userTabName)
{
    if (!valid(userTabIndex) || m_names[userTabIndex] == userTabName)
        return;
    m_names[userTabIndex] = userTabName;
    emit userTabNamesChanged();
}

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
