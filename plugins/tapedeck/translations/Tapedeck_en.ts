<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Plugin::Tapedeck::Internal::CRecordingController</name>
    <message numerus="yes">
        <source>%n more were written but may be missing.</source>
        <translation>
            <numerusform>%n more was written but may be missing.</numerusform>
            <numerusform>%n more were written but may be missing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were dropped</source>
        <translation>
            <numerusform>%n was dropped</numerusform>
            <numerusform>%n were dropped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk failed</source>
        <translation>
            <numerusform>%n was lost when the disk failed</numerusform>
            <numerusform>%n were lost when the disk failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk was full</source>
        <translation>
            <numerusform>%n was lost when the disk was full</numerusform>
            <numerusform>%n were lost when the disk was full</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the file could not be finished</source>
        <translation>
            <numerusform>%n was lost when the file could not be finished</numerusform>
            <numerusform>%n were lost when the file could not be finished</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the recording failed</source>
        <translation>
            <numerusform>%n was lost when the recording failed</numerusform>
            <numerusform>%n were lost when the recording failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were skipped by the chosen sampling</source>
        <translation>
            <numerusform>%n was skipped by the chosen sampling</numerusform>
            <numerusform>%n were skipped by the chosen sampling</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n frames the camera delivered, %1.</source>
        <translation>
            <numerusform>Of the %n frame the camera delivered, %1.</numerusform>
            <numerusform>Of the %n frames the camera delivered, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The disk of the folder %1 does not answer: a write to it has not returned for %n seconds. The frames chosen for the recording are dropped while its queue is full; the recording goes on when the disk answers again.</source>
        <translation>
            <numerusform>The disk of the folder %1 does not answer: a write to it has not returned for %n second. The frames chosen for the recording are dropped while its queue is full; the recording goes on when the disk answers again.</numerusform>
            <numerusform>The disk of the folder %1 does not answer: a write to it has not returned for %n seconds. The frames chosen for the recording are dropped while its queue is full; the recording goes on when the disk answers again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 could not be finished: a write to its disk has not returned. It holds %n frames so far. The file is closed once the write returns.</source>
        <translation>
            <numerusform>The recording %1 could not be finished: a write to its disk has not returned. It holds %n frame so far. The file is closed once the write returns.</numerusform>
            <numerusform>The recording %1 could not be finished: a write to its disk has not returned. It holds %n frames so far. The file is closed once the write returns.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 holds %n frames.</source>
        <translation>
            <numerusform>The recording %1 holds %n frame.</numerusform>
            <numerusform>The recording %1 holds %n frames.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; its file %1 keeps the %n frames written until then and plays with them.</source>
        <translation>
            <numerusform>The recording was stopped; its file %1 keeps the %n frame written until then and plays with it.</numerusform>
            <numerusform>The recording was stopped; its file %1 keeps the %n frames written until then and plays with them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n frames written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>The recording was stopped; the %n frame written could not be confirmed on the disk and may be missing.</numerusform>
            <numerusform>The recording was stopped; the %n frames written could not be confirmed on the disk and may be missing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>The recording was stopped; the %n image written could not be confirmed on the disk and may be missing.</numerusform>
            <numerusform>The recording was stopped; the %n images written could not be confirmed on the disk and may be missing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written until then have been kept.</source>
        <translation>
            <numerusform>The recording was stopped; the %n image written until then has been kept.</numerusform>
            <numerusform>The recording was stopped; the %n images written until then have been kept.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CTapedeckService</name>
    <message numerus="yes">
        <source>Finishing the recordings before the viewer closes: %n frames left to write.</source>
        <translation>
            <numerusform>Finishing the recordings before the viewer closes: %n frame left to write.</numerusform>
            <numerusform>Finishing the recordings before the viewer closes: %n frames left to write.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::RecordingStatusBar</name>
    <message numerus="yes">
        <source>%1 (%n frames left)</source>
        <translation>
            <numerusform>%1 (%n frame left)</numerusform>
            <numerusform>%1 (%n frames left)</numerusform>
        </translation>
    </message>
</context>
</TS>
