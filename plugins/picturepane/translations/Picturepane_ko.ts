<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CCrosshairOptionsPage</name>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>선 너비:</translation>
    </message>
    <message>
        <source>X Offset:</source>
        <translation>X 오프셋:</translation>
    </message>
    <message>
        <source>Y Offset:</source>
        <translation>Y 오프셋:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>CGridOptionsPage</name>
    <message>
        <source>Coarse</source>
        <translation>넓은 간격</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>좁은 간격</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::CPicturepanePlugin</name>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>이미지 저장...</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>십자선 표시</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>100% 확대/축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>창에 맞추기</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::CPicturepaneWidget</name>
    <message>
        <source>%1 was not saved: Save Image writes BMP (.bmp), TIFF (.tif, .tiff), PNG (.png) and raw (.raw) files. End the name with one of these.</source>
        <translation>%1이(가) 저장되지 않았습니다. [이미지 저장]은 BMP(.bmp), TIFF(.tif, .tiff), PNG(.png), raw(.raw) 파일을 씁니다. 이름을 이 중 하나로 끝내십시오.</translation>
    </message>
    <message>
        <source>Could not save the image to %1: %2.</source>
        <translation>이미지를 %1에 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>파일이 있습니다</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Hide Crosshair</source>
        <translation>십자선 숨기기</translation>
    </message>
    <message>
        <source>Hide Grid</source>
        <translation>격자 숨기기</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>이미지 저장...</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>십자선 표시</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Do you want to overwrite it?</source>
        <translation>파일 %1이(가) 이미 있습니다.
덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>100% 확대/축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom To Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>폴더 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>you have no permission to write to the folder %1</source>
        <translation>폴더 %1에 쓸 권한이 없습니다</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::CRenderWidget</name>
    <message>
        <source>&lt;span style=&quot;font-family: sans; font-size: 24px; color: white;&quot;&gt;You are now in full-screen mode. Press &lt;strong&gt;Esc&lt;/strong&gt; to exit.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family: sans; font-size: 24px; color: white;&quot;&gt;전체 화면 모드입니다. 끝내려면 &lt;strong&gt;Esc&lt;/strong&gt; 키를 누르십시오.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Center Crosshair</source>
        <translation>십자선 가운데 맞춤</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>전체 화면 끝내기</translation>
    </message>
    <message>
        <source>Lock Crosshair</source>
        <translation>십자선 잠금</translation>
    </message>
    <message>
        <source>Move Crosshair</source>
        <translation>십자선 이동</translation>
    </message>
    <message>
        <source>Reset Sharpness ROI to Default</source>
        <translation>선명도 ROI를 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Screen #1</source>
        <translation>화면 #1</translation>
    </message>
    <message>
        <source>Screen #2</source>
        <translation>화면 #2</translation>
    </message>
    <message>
        <source>Screen #3</source>
        <translation>화면 #3</translation>
    </message>
    <message>
        <source>Screen #4</source>
        <translation>화면 #4</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::ImageStatisticStatusBar</name>
    <message>
        <source> %1 shown </source>
        <translation> %1 표시됨 </translation>
    </message>
    <message>
        <source> In use by another tool </source>
        <translation> 다른 도구에서 사용 중 </translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>Bayer B:</source>
        <translation>Bayer B:</translation>
    </message>
    <message>
        <source>Bayer G:</source>
        <translation>Bayer G:</translation>
    </message>
    <message>
        <source>Bayer R:</source>
        <translation>Bayer R:</translation>
    </message>
    <message>
        <source>Frames painted per second, when fewer than the camera delivers</source>
        <translation>초당 그려진 프레임 수(카메라가 전달하는 수보다 적을 때)</translation>
    </message>
    <message>
        <source>Mono:</source>
        <translation>흑백:</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>RGBA:</source>
        <translation>RGBA:</translation>
    </message>
    <message>
        <source>YUV:</source>
        <translation>YUV:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compression ratio: %0 % (min.: %1 %; max.: %2 %)</source>
        <translation>압축률: %0 % (최소: %1 %, 최대: %2 %)</translation>
    </message>
    <message>
        <source>Images: %1; Errors: %2</source>
        <translation>이미지: %1, 오류: %2</translation>
    </message>
    <message>
        <source>Lossless: %0 Lossy: %1 Failed: %2</source>
        <translation>무손실: %0 손실: %1 실패: %2</translation>
    </message>
</context>
</TS>
