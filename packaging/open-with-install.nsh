; "Open with" Tolmerin for the files it reads: Explorer lists it for .docx and .pdf, and opens
; the file in the window's source pane.
WriteRegStr HKLM "Software\Classes\Applications\tolmerin.exe" "FriendlyAppName" "Tolmerin"
WriteRegStr HKLM "Software\Classes\Applications\tolmerin.exe\shell\open\command" "" '"$INSTDIR\bin\tolmerin.exe" "%1"'
WriteRegStr HKLM "Software\Classes\Applications\tolmerin.exe\SupportedTypes" ".docx" ""
WriteRegStr HKLM "Software\Classes\Applications\tolmerin.exe\SupportedTypes" ".pdf" ""
WriteRegStr HKLM "Software\Classes\.docx\OpenWithList\tolmerin.exe" "" ""
WriteRegStr HKLM "Software\Classes\.pdf\OpenWithList\tolmerin.exe" "" ""
