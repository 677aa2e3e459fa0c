; The installer's texts beyond NSIS's own (UTF-8). NSIS's Korean language file has none for the
; page that chooses per-user or per-machine: they are set here before that language is loaded.

!macro TAVELO_KOREAN_PAGE_TEXTS
  !define MULTIUSER_TEXT_INSTALLMODE_TITLE "사용자 선택"
  !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "$(^NameDA)을(를) 누가 쓰도록 설치할지 고르십시오."
  !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "$(^NameDA)을(를) 나만 쓰도록 설치할지(관리자 권한이 필요 없습니다), 이 컴퓨터를 쓰는 모든 사람이 쓰도록 설치할지 고르십시오. $(^ClickNext)"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "이 컴퓨터를 쓰는 모든 사람용으로 설치"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "나만 쓰도록 설치"
!macroend

; Set once both languages are loaded.
!macro TAVELO_OWN_TEXTS
  LangString Tavelo_AllUsersNotPossible ${LANG_ENGLISH} "Your user account cannot install $(^Name) for all users of this computer: that needs administrator rights."
  LangString Tavelo_AllUsersNotPossible ${LANG_KOREAN} "이 사용자 계정으로는 $(^Name)을(를) 이 컴퓨터의 모든 사용자용으로 설치할 수 없습니다. 관리자 권한이 필요합니다."
  LangString Tavelo_NeedsAdministrator ${LANG_ENGLISH} "$(^Name) was installed for all users of this computer: removing it needs administrator rights."
  LangString Tavelo_NeedsAdministrator ${LANG_KOREAN} "$(^Name)은(는) 이 컴퓨터의 모든 사용자용으로 설치되었습니다. 제거하려면 관리자 권한이 필요합니다."
!macroend
