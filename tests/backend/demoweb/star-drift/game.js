// Star Drift: stars drift across the sky; catch them with a click before they leave it.
"use strict";

(function () {
    var params = window.zivivodeParams || {};
    document.getElementById("player").textContent =
        (params.jwt_token ? "Signed in" : "Guest") + (params.locale ? " · " + String(params.locale) : "");

    var sky = document.getElementById("sky");
    var context = sky.getContext("2d");
    var stars = [];
    var score = 0;

    function spawn() {
        stars.push({ x: -20, y: 40 + Math.random() * (sky.height - 80), r: 8 + Math.random() * 10,
                     speed: 1 + Math.random() * 2.5, hue: 40 + Math.random() * 30 });
    }

    function draw() {
        context.fillStyle = "#070a18";
        context.fillRect(0, 0, sky.width, sky.height);
        stars = stars.filter(function (star) { return star.x < sky.width + 20; });
        stars.forEach(function (star) {
            star.x += star.speed;
            context.beginPath();
            context.fillStyle = "hsl(" + star.hue + ", 90%, 65%)";
            context.arc(star.x, star.y, star.r, 0, 2 * Math.PI);
            context.fill();
        });
        if (Math.random() < 0.03)
            spawn();
        window.requestAnimationFrame(draw);
    }

    sky.addEventListener("click", function (event) {
        var box = sky.getBoundingClientRect();
        var x = (event.clientX - box.left) * sky.width / box.width;
        var y = (event.clientY - box.top) * sky.height / box.height;
        stars = stars.filter(function (star) {
            var caught = Math.hypot(star.x - x, star.y - y) <= star.r + 4;
            if (caught)
                score += 1;
            return !caught;
        });
        document.getElementById("score").textContent = String(score);
    });

    for (var i = 0; i < 4; ++i)
        spawn();
    draw();
})();
