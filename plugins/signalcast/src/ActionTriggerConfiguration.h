/*
 * Prepares one camera so that an action command starts its frames. It first checks that the
 * feature nodes can be written, then sets the action keys, then walks through the triggers, and
 * last sets the acquisition mode. A camera that fails a check is refused before any value is
 * written. The caller gets only true or false; except for null tunables, the reason for false goes
 * to the debug log.
 */
#pragma once

#include <Tunables/ITunables.h>
#include <Tunables/ParameterName.h>
#include <Utils/Exceptions.h>

#include <QDebug>

namespace Tunables {

// Configures a camera for action-triggered frame starts: the action keys and
// mask, frame start triggered by the first action, every other trigger off,
// continuous acquisition.
class CActionTriggerConfiguration
{
public:
    static bool applyConfiguration(QSharedPointer<ITunables> tunables, unsigned int deviceKey, unsigned int groupKey,
                                   unsigned int groupMask)
    {
        if (!tunables)
            return false;
        auto actionDeviceKey = tunables->get(IntegerParameterName(QStringLiteral("ActionDeviceKey")));
        auto actionGroupKey = tunables->get(IntegerParameterName(QStringLiteral("ActionGroupKey")));
        auto actionGroupMask = tunables->get(IntegerParameterName(QStringLiteral("ActionGroupMask")));
        auto actionSelector = tunables->get(IntegerParameterName(QStringLiteral("ActionSelector")));
        if (!actionDeviceKey->isWriteable() || !actionGroupKey->isWriteable() || !actionGroupMask->isWriteable()
            || !actionSelector->isWriteable()) {
            qDebug("CActionTriggerConfiguration::applyConfiguration failed: Device doesn't support action commands. "
                   "The ActionCommand features are not writable.");
            return false;
        }
        auto triggerSelector = tunables->get(EnumParameterName(QStringLiteral("TriggerSelector")));
        auto triggerSource = tunables->get(EnumParameterName(QStringLiteral("TriggerSource")));
        auto triggerMode = tunables->get(EnumParameterName(QStringLiteral("TriggerMode")));
        auto acquisitionMode = tunables->get(EnumParameterName(QStringLiteral("AcquisitionMode")));
        if (!triggerSelector->isWriteable() || !triggerSource->isWriteable() || !triggerMode->isWriteable()) {
            qDebug("CActionTriggerConfiguration::applyConfiguration failed: Trigger nodes not writable.");
            return false;
        }
        if (!triggerSelector->canSetValue(QStringLiteral("FrameStart"))) {
            qDebug("CActionTriggerConfiguration::applyConfiguration failed: Device does not support \"FrameStart\".");
            return false;
        }
        if (!acquisitionMode->isWriteable()) {
            qDebug("CActionTriggerConfiguration::applyConfiguration failed: Acquisition mode not writable.");
            return false;
        }
        try {
            // The trigger source is named after the selected action, so the selector is set before
            // its value is read: a minimum of 1 gives "Action1".
            actionSelector->setToMinimum();
            const QString actionSource = QStringLiteral("Action%1").arg(actionSelector->toString());
            // Widening to qint64 keeps large keys positive: 0xffffffff arrives as 4294967295, not
            // as -1.
            actionDeviceKey->setValue(qint64(deviceKey), true);
            actionGroupKey->setValue(qint64(groupKey), true);
            actionGroupMask->setValue(qint64(groupMask), true);
            // Mode and source belong to whichever trigger is selected, so the selector is written
            // first in each round. FrameStart gets On and the action source; an entry such as
            // AcquisitionStart gets Off.
            for (const QString& entry : triggerSelector->getSettableValues()) {
                triggerSelector->setValue(entry);
                if (entry == QLatin1String("FrameStart")) {
                    triggerMode->setValue(QStringLiteral("On"));
                    triggerSource->setValue(actionSource);
                } else {
                    triggerMode->setValue(QStringLiteral("Off"));
                }
            }
            acquisitionMode->setValue(QStringLiteral("Continuous"));
            // The loop leaves the selector on its last entry, so it is put back to the trigger
            // that is in use.
            triggerSelector->setValue(QStringLiteral("FrameStart"));
        } catch (const Core::Exception::BaseException& e) {
            // Setting stops at the first exception and nothing is rolled back here, so false from
            // this point does not mean an unchanged camera.
            qDebug("%s", qUtf8Printable(e.message()));
            return false;
        }
        return true;
    }
};

} // namespace Tunables
