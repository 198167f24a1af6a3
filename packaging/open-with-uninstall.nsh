; What open-with-install.nsh wrote, taken away again.
DeleteRegKey HKLM "Software\Classes\Applications\tolmerin.exe"
DeleteRegKey HKLM "Software\Classes\.docx\OpenWithList\tolmerin.exe"
DeleteRegKey HKLM "Software\Classes\.pdf\OpenWithList\tolmerin.exe"
