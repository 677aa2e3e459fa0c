; The installer's own texts in its two languages (UTF-8), beside those NSIS brings for its pages.
; The per-user/per-machine page's title comes from NSIS's language files, which have no Korean
; for it.

LangString Tavelo_ModeTop ${LANG_ENGLISH} "Install $(^NameDA) just for you, without administrator rights, or for everyone who uses this computer. $(^ClickNext)"
LangString Tavelo_ModeTop ${LANG_KOREAN} "$(^NameDA)을(를) 나만 쓰도록 설치할지(관리자 권한이 필요 없습니다), 이 컴퓨터를 쓰는 모든 사람이 쓰도록 설치할지 고르십시오. $(^ClickNext)"
LangString Tavelo_ModeAllUsers ${LANG_ENGLISH} "For everyone who uses this computer (Program Files)"
LangString Tavelo_ModeAllUsers ${LANG_KOREAN} "이 컴퓨터를 쓰는 모든 사람 (Program Files)"
LangString Tavelo_ModeCurrentUser ${LANG_ENGLISH} "Just for me"
LangString Tavelo_ModeCurrentUser ${LANG_KOREAN} "나만"
LangString Tavelo_AllUsersNotPossible ${LANG_ENGLISH} "Your user account cannot install $(^Name) for all users of this computer: that needs administrator rights."
LangString Tavelo_AllUsersNotPossible ${LANG_KOREAN} "이 사용자 계정으로는 $(^Name)을(를) 이 컴퓨터의 모든 사용자용으로 설치할 수 없습니다. 관리자 권한이 필요합니다."
LangString Tavelo_NeedsAdministrator ${LANG_ENGLISH} "$(^Name) was installed for all users of this computer: removing it needs administrator rights."
LangString Tavelo_NeedsAdministrator ${LANG_KOREAN} "$(^Name)은(는) 이 컴퓨터의 모든 사용자용으로 설치되었습니다. 제거하려면 관리자 권한이 필요합니다."

LangString MULTIUSER_TEXT_INSTALLMODE_TITLE ${LANG_KOREAN} "사용자 선택"
LangString MULTIUSER_TEXT_INSTALLMODE_SUBTITLE ${LANG_KOREAN} "$(^NameDA)을(를) 누가 쓰도록 설치할지 고르십시오."
