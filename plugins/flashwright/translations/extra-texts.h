// Texts that the forms of the update wizard pass to the translation through
// tables and helper arguments, listed for lupdate (never compiled).
QT_TRANSLATE_NOOP("CameraSelectionDialogUi", "Step 1: Select cameras")
QT_TRANSLATE_NOOP("UpdateSelectionDialogUi", "Step 2: Select update file")
QT_TRANSLATE_NOOP("UpdateSelectionDialogUi", "Description:")
QT_TRANSLATE_NOOP("UpdateSelectionDialogUi", "Version:")
QT_TRANSLATE_NOOP("UpdateSelectionDialogUi", "Release Notes:")
QT_TRANSLATE_NOOP("UpdateSummaryDialogUi", "Step 3: Update Summary")
QT_TRANSLATE_NOOP("FirmwareUpdateDialogUi", "Step 4: Updating firmware")
QT_TRANSLATE_NOOP("ResultSummaryDialogUi", "Step 5: Result summary")
