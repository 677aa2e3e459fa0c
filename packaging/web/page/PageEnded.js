// The page once the game has ended (its window closed, Exit pressed): it says so, in the
// browser's language, and offers to play again. The backend calls this when its loop is over
// (tavelo_page_ended, vcl/web/page/PageLibrary.js).
Module["taveloPageEnded"] = function() {
  var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  var korean = String(languages[0] || "").toLowerCase().indexOf("ko") == 0;
  var note = document.createElement("div");
  note.className = "tavelo-ended";
  note.setAttribute("role", "status");
  var text = document.createElement("p");
  text.textContent = korean ? "게임이 끝났습니다." : "The game has ended.";
  var again = document.createElement("button");
  again.type = "button";
  again.textContent = korean ? "다시 하기" : "Play again";
  again.addEventListener("click", function() { location.reload(); });
  note.appendChild(text);
  note.appendChild(again);
  document.getElementById("tavelo-stage").appendChild(note);
  again.focus();
};
