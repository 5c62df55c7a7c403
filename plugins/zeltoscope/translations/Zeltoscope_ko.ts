<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CGeneralOptionPage</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Show verbose &amp;tooltips</source>
        <translation>자세한 도구 설명 표시(&amp;T)</translation>
    </message>
    <message>
        <source>Use online &amp;help (instead of offline help)</source>
        <translation>온라인 도움말 사용(오프라인 도움말 대신)(&amp;H)</translation>
    </message>
</context>
<context>
    <name>CLanguageOptionPage</name>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>언어 옵션</translation>
    </message>
    <message>
        <source>This changes the language of the Zeltoscope. Restart the Zeltoscope for the change to take effect.</source>
        <translation>Zeltoscope의 언어를 변경합니다. 변경 사항을 적용하려면 Zeltoscope를 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>CMirroxOptionsPage</name>
    <message>
        <source>Camera Emulation</source>
        <translation>카메라 에뮬레이션</translation>
    </message>
    <message>
        <source>Camera emulation devices allow you to try out basic camera features and to develop applications even if no physical camera is available. 

Note: Changes made here only affect the Zeltoscope and not the Zelto API.
For information about how to enable camera emulation system-wide, including the Zelto API, press F1.</source>
        <translation>카메라 에뮬레이션 장치를 사용하면 실제 카메라가 없어도 기본 카메라 기능을 시험하고 애플리케이션을 개발할 수 있습니다.

참고: 여기서 변경한 내용은 Zeltoscope에만 적용되며 Zelto API에는 적용되지 않습니다.
Zelto API를 포함하여 시스템 전체에서 카메라 에뮬레이션을 활성화하는 방법은 F1 키를 눌러 확인하십시오.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Number of camera emulation devices</source>
        <translation>카메라 에뮬레이션 장치 수</translation>
    </message>
</context>
<context>
    <name>CameraIpDialog</name>
    <message>
        <source>Add Remote GigE Camera</source>
        <translation>원격 GigE 카메라 추가</translation>
    </message>
    <message>
        <source>An address from 0.0.0.0 to 0.0.0.255 is no camera's address.</source>
        <translation>0.0.0.0부터 0.0.0.255까지의 주소는 카메라 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Camera's IP Address:</source>
        <translation>카메라 IP 주소:</translation>
    </message>
    <message>
        <source>Ok waits for a whole address: four numbers from 0 to 255 separated by dots, for example 192.168.1.10.</source>
        <translation>[확인]에는 완전한 주소가 필요합니다. 0에서 255 사이의 숫자 네 개를 점으로 구분하여 입력하십시오(예: 192.168.1.10).</translation>
    </message>
    <message>
        <source>That key was refused: an IPv4 address is four numbers from 0 to 255 separated by dots.</source>
        <translation>해당 키는 거부되었습니다: IPv4 주소는 0에서 255 사이의 숫자 네 개를 점으로 구분한 것입니다.</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginDetailsView</name>
    <message>
        <source> (optional)</source>
        <translation> (선택 사항)</translation>
    </message>
    <message>
        <source>Name: %1
Version: %2
Compatibility version: %3
Vendor: %4
Copyright: %5
License: %6
URL: %7
Location: %8
Description: %9
Dependencies: %10</source>
        <translation>이름: %1
버전: %2
호환 버전: %3
공급업체: %4
저작권: %5
라이선스: %6
URL: %7
위치: %8
설명: %9
종속성: %10</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginErrorView</name>
    <message>
        <source>No error.</source>
        <translation>오류가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginView</name>
    <message>
        <source>%1 is required and cannot be disabled.</source>
        <translation>%1은(는) 필수이므로 비활성화할 수 없습니다.</translation>
    </message>
    <message>
        <source>A checked plug-in is enabled. Changes are stored with Close and take effect at the next start; required plug-ins cannot be disabled.</source>
        <translation>선택한 플러그인이 사용됩니다. 변경 내용은 닫기를 클릭하면 저장되며 다음 시작 시 적용됩니다. 필수 플러그인은 비활성화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>로드됨</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
</context>
<context>
    <name>FileAccessDialog</name>
    <message>
        <source>%1 could not be written to the camera.</source>
        <translation>%1을(를) 카메라에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Camera File Download</source>
        <translation>카메라 파일 다운로드</translation>
    </message>
    <message>
        <source>Camera File Upload</source>
        <translation>카메라 파일 업로드</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Please select a camera file to download.</source>
        <translation>다운로드할 카메라 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a camera file to upload.</source>
        <translation>업로드할 카메라 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Reading it failed after %L1 bytes: %2.</source>
        <translation>%L1바이트를 읽은 후 읽기에 실패했습니다: %2.</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>다른 이름으로 파일 저장</translation>
    </message>
    <message>
        <source>The camera did not close its file %1, so it may not have taken it.</source>
        <translation>카메라가 파일 %1을(를) 닫지 않았으므로 파일을 받지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>The camera does not let its file %1 be written now.</source>
        <translation>카메라가 현재 파일 %1에 쓰기를 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The camera refused the data (the file holds %L1 bytes): its file %2 may not hold a file this large, or the camera does not take this file.</source>
        <translation>카메라가 데이터를 거부했습니다(파일 크기 %L1바이트). 카메라 파일 %2에 이만큼 큰 파일이 들어가지 않거나 카메라가 이 파일을 받지 않습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened for writing: %2</source>
        <translation>파일 %1을(를) 쓰기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The selected file could not be complete written.</source>
        <translation>선택한 파일을 완전히 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected file could not be read from disk.</source>
        <translation>선택한 파일을 디스크에서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The transfer failed after %L1 bytes: %2</source>
        <translation>%L1바이트를 전송한 후 전송에 실패했습니다: %2</translation>
    </message>
    <message>
        <source>The transfer was cancelled after %L1 bytes.</source>
        <translation>%L1바이트를 전송한 후 전송이 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>FileAccessDialogClass</name>
    <message>
        <source>Camera File Access</source>
        <translation>카메라 파일 액세스</translation>
    </message>
    <message>
        <source>Camera File:</source>
        <translation>카메라 파일:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CLoggingDockWidgetFactory</name>
    <message>
        <source>Message Log</source>
        <translation>메시지 로그</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CLoggingWidget</name>
    <message>
        <source>The stored number of messages to keep is not usable; the message log keeps %1.</source>
        <translation>저장된 메시지 보관 개수를 사용할 수 없습니다. 메시지 로그는 %1개를 보관합니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CZeltoscopeApp</name>
    <message>
        <source>%1 %2 %3-Bit has been started.</source>
        <translation>%1 %2 %3비트가 시작되었습니다.</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>카메라(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&lt;p&gt;This action restores the default window layout. Current window layout settings will not be saved.&lt;p/&gt;Do you want to continue?</source>
        <translation>&lt;p&gt;이 작업은 기본 창 레이아웃을 복원합니다. 현재 창 레이아웃 설정은 저장되지 않습니다.&lt;p/&gt;계속하시겠습니까?</translation>
    </message>
    <message>
        <source>About Zeltoscope</source>
        <translation>Zeltoscope 정보</translation>
    </message>
    <message>
        <source>Clear Message Log</source>
        <translation>메시지 로그 지우기</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+P</source>
        <translation>Ctrl+Alt+Shift+P</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Edit options</source>
        <translation>옵션 편집</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>애플리케이션을 끝냅니다</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>설치된 플러그인</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>창 레이아웃 재설정</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: the settings changed in this run are not kept.</source>
        <translation>설정 파일 %1에 쓸 수 없습니다: 이번 실행에서 변경한 설정은 저장되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CZeltoscopeCameraHandler</name>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened. %2</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: the camera stopped answering while it was opened.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 여는 동안 카메라가 응답을 멈췄습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been closed.</source>
        <translation>&quot;%1&quot;을(를) 닫았습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been detected.</source>
        <translation>&quot;%1&quot;을(를) 감지했습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been opened.</source>
        <translation>&quot;%1&quot;을(를) 열었습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed.</source>
        <translation>&quot;%1&quot;이(가) 제거되었습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer emulated (Number of camera emulation devices: %2): it has left the Devices pane, and it goes on until it is closed.</source>
        <translation>&quot;%1&quot;은(는) 더 이상 에뮬레이션되지 않습니다(카메라 에뮬레이션 장치 수: %2). 장치 창에서 사라졌지만 닫을 때까지 계속 동작합니다.</translation>
    </message>
    <message>
        <source>%1 holds no camera settings; nothing was changed.</source>
        <translation>%1에 카메라 설정이 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is larger than a feature file of this camera can be; nothing was changed.</source>
        <translation>%1은(는) 이 카메라의 기능 파일이 가질 수 있는 크기보다 큽니다. 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is no feature file, or it is damaged; nothing was changed.</source>
        <translation>%1은(는) 기능 파일이 아니거나 손상되었습니다. 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1, ... and %L2 more</source>
        <translation>%1, ... 외 %L2개</translation>
    </message>
    <message>
        <source>Add Remote GigE Camera...</source>
        <translation>원격 GigE 카메라 추가...</translation>
    </message>
    <message>
        <source>Adjusting image quality on &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;의 이미지 품질을 조정하는 중입니다.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Automatic Image Adjustment</source>
        <translation>자동 이미지 조정</translation>
    </message>
    <message>
        <source>Close Device</source>
        <translation>장치 닫기</translation>
    </message>
    <message>
        <source>Connection lost &quot;%1&quot;</source>
        <translation>연결 끊김 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Continuous Shot</source>
        <translation>연속 촬영</translation>
    </message>
    <message>
        <source>Continuous shot on &quot;%1&quot; has been started.</source>
        <translation>&quot;%1&quot;에서 연속 촬영을 시작했습니다.</translation>
    </message>
    <message>
        <source>Continuous shot on &quot;%1&quot; has been stopped.</source>
        <translation>&quot;%1&quot;에서 연속 촬영을 중지했습니다.</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+L</source>
        <translation>Ctrl+Alt+Shift+L</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error while adjusting image quality on &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;의 이미지 품질을 조정하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Features could not be saved to %1.</source>
        <translation>기능을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Features were not saved to %1: the camera names none of its settings as savable, so the file would hold no settings.</source>
        <translation>기능을 %1에 저장하지 않았습니다: 카메라가 저장 가능한 설정을 하나도 지정하지 않아 파일에 설정이 담기지 않습니다.</translation>
    </message>
    <message>
        <source>File Access ...</source>
        <translation>파일 액세스...</translation>
    </message>
    <message>
        <source>File Access...</source>
        <translation>파일 액세스...</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed %2 more times in the last second. Last error: &quot;%3&quot;</source>
        <translation>&quot;%1&quot;에서 이미지 획득이 지난 1초 동안 %2번 더 실패했습니다. 마지막 오류: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed once more in the last second. Error: &quot;%2&quot;</source>
        <translation>&quot;%1&quot;에서 이미지 획득이 지난 1초 동안 한 번 더 실패했습니다. 오류: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed! Error: &quot;%2&quot;</source>
        <translation>&quot;%1&quot;에서 이미지 획득에 실패했습니다! 오류: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Load Features</source>
        <translation>기능 불러오기</translation>
    </message>
    <message>
        <source>Load Features ...</source>
        <translation>기능 불러오기...</translation>
    </message>
    <message>
        <source>Load Features...</source>
        <translation>기능 불러오기...</translation>
    </message>
    <message>
        <source>Loading the features from %1 into %2 ...</source>
        <translation>%1에서 %2(으)로 기능을 불러오는 중...</translation>
    </message>
    <message>
        <source>Monitor Mode</source>
        <translation>모니터 모드</translation>
    </message>
    <message>
        <source>Open Device</source>
        <translation>장치 열기</translation>
    </message>
    <message>
        <source>Open Device...</source>
        <translation>장치 열기...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Playback frame rate set to &quot;%1&quot;.</source>
        <translation>재생 프레임 속도를 &quot;%1&quot;(으)로 설정했습니다.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Recording Error</source>
        <translation>녹화 오류</translation>
    </message>
    <message>
        <source>Recording has been continued.</source>
        <translation>녹화를 계속합니다.</translation>
    </message>
    <message>
        <source>Recording has been paused.</source>
        <translation>녹화를 일시 중지했습니다.</translation>
    </message>
    <message>
        <source>Recording has been started.</source>
        <translation>녹화를 시작했습니다.</translation>
    </message>
    <message>
        <source>Recording has been stopped.</source>
        <translation>녹화를 중지했습니다.</translation>
    </message>
    <message>
        <source>Save Features ...</source>
        <translation>기능 저장...</translation>
    </message>
    <message>
        <source>Save Features...</source>
        <translation>기능 저장...</translation>
    </message>
    <message>
        <source>Saved the camera's settings to %1 (values saved: %2).</source>
        <translation>카메라 설정을 %1에 저장했습니다(저장된 값: %2).</translation>
    </message>
    <message>
        <source>Set the camera's settings from %1 (values set: %2): %3</source>
        <translation>%1에서 카메라 설정을 적용했습니다(설정된 값: %2): %3</translation>
    </message>
    <message>
        <source>Single Shot</source>
        <translation>단일 촬영</translation>
    </message>
    <message>
        <source>Single shot on &quot;%1&quot; has been started.</source>
        <translation>&quot;%1&quot;에서 단일 촬영을 시작했습니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>The camera did not take the features from %1.</source>
        <translation>카메라가 %1의 기능을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The feature file %1 could not be read; nothing was changed.</source>
        <translation>기능 파일 %1을(를) 읽을 수 없습니다. 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>녹화를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Zelto Feature Stream</source>
        <translation>Zelto 기능 스트림</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CGeneralOptionPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CLanguageOptionPage</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CMirroxOptionsPage</name>
    <message>
        <source>Camera Emulation</source>
        <translation>카메라 에뮬레이션</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::PluginDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>오류 세부 정보</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>설치된 플러그인</translation>
    </message>
    <message>
        <source>Plugin Details of %1</source>
        <translation>%1의 플러그인 세부 정보</translation>
    </message>
    <message>
        <source>Plugin Errors of %1</source>
        <translation>%1의 플러그인 오류</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Clear Message Log</source>
        <translation>메시지 로그 지우기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>모두 복사</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>심각</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Type	Time	Source	Message
</source>
        <translation>유형	시간	출처	메시지
</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
</TS>
